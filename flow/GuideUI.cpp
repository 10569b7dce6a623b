#include "flow/GuideUI.h"

#include "engine/core/Log.h"
#include "meta/StorylineUI.h"

#include <utility>

void GuideUI::ShowStoryUI(StoryLineType showType, std::function<void()> closeUIEvent)
{
    if (!m_storyUIs) {
        Log::Error("GuideUI->ShowStoryUI: there is no storyline card for " + ToString(showType));
        if (closeUIEvent) {
            closeUIEvent();
        }
        return;
    }
    m_storyUIs->ShowStoryline(showType, std::move(closeUIEvent));
}
