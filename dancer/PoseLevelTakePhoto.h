#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"

class GameObject;
class Transform;

// Development tool, never part of play: placed in a scene with a main camera, it poses the target
// figure of every pose level in turn under `m_camera` and writes each one's picture as
// "<data folder>/Resources/poselevel_img/Level_<n>.png".
class PoseLevelTakePhoto : public Component {
public:
    static constexpr int PhotoSize = 512;
    static constexpr int CoupleHairId = 30000001;
    static constexpr int CoupleClothId = 10000013;

    void Start() override;

    [[nodiscard]] bool IsDone() const { return m_done; }

    int m_maxLevelCount = 0;
    Handle<Transform> m_camera;   // the mount of the figure
    int m_modelId = 0;            // hair to force, 0 for the stored choice
    int m_dressId = 0;            // outfit to force, 0 for the stored choice
    LevelBaseConfigData m_levelBaseConfig;
    LevelConfigData m_levelConfig;
    int m_index = 0;

private:
    Routine CaptureAll();
    // The pose's figure (and partner) as the pose level's thumbnail shows them.
    void BuildFigures();

    bool m_done = false;
};
