#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Text;

// Shows the text of its key on the text beside it, when it starts and each time it is enabled.
class Localization_View_Text : public Component {
public:
    std::string LocalizationKey;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnLocalize();

private:
    Handle<Text> m_text;  // found on first use
};
