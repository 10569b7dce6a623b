#pragma once
#include "engine/ui/Text.h"

#include <string>

// A text that shows the text of its key: after it starts, and whenever it is enabled or disabled.
class Text_Localization : public Text {
public:
    std::string LocalizationKey;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnLocalize();
};
