#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Image;

// Shows the sprite at the path its key gives on the image beside it, each time it is enabled.
class Localization_View_Image : public Component {
public:
    std::string LocalizationKey;
    bool ResetImageSize = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnLocalize();

private:
    Handle<Image> m_image;  // found on first use
};
