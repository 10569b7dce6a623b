#pragma once
#include "engine/core/NamedEnum.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

#include <string>

// When a sound button sounds: as the press begins, or on the click.
NAMED_ENUM(AudioPlayType, (PressDown, 0), (Click, 1));

// A button that plays its sound on the effects layer, on the press or on the click. Subclasses
// extend the press and click steps.
class CommonSoundButton : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
public:
    AudioPlayType m_soundPlayType = AudioPlayType::Click;
    std::string m_commonSound;  // a resource path; set on the scene object

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    // Presses the button from code.
    void OnButtonClick();

protected:
    virtual void OnButtonPress(bool press);
    virtual void OnClick();

private:
    void PlayCommonSound() const;
};
