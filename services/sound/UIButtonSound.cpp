/*
 * Adds the empty listener on waking; an object without a Button is left alone.
 */
#include "services/sound/UIButtonSound.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Zelko {

void UIButtonSound::Awake()
{
    if (Button* button = GetComponent<Button>()) {
        button->OnClick().AddListener(*this, [] {});
    }
}

}  // namespace Zelko
