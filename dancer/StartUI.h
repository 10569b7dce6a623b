/*
 * Declares the start screen's button handle and its single stage-map subscription.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Button;

// The pose level's start screen: one tap starts play.
class StartUI : public Component {
public:
    static inline const std::string START_SOUND = "Audio/start_button";

    void Start() override;
    void OnDestroy() override;

    void OnTapGameStart();

    Handle<Button> m_startButton;

private:
    void ShowCoinsAfterStageMap();

    // Zero means no listener; a nonzero id is still owed a removal.
    ListenerId m_stageMapClosed = 0;
};
