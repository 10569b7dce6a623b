#pragma once
#include "engine/ui/Image.h"

#include <string>

// An image that shows the sprite at the path its key gives: after it starts, and whenever it is
// enabled or disabled.
class Image_Localization : public Image {
public:
    std::string LocalizationKey;
    bool ResetImageSize = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnLocalize();
};
