#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Animator;
class Button;
class GameObject;
class Image;
class PhotoshootPoseGroup;
class Sprite;
class Text;
namespace UI::LoopScrollList {
class LoopScrollView;
}

// The pose panel: the row of pose cells, the shot and back buttons, the prompt, the mission's
// text and accent text, the grade of the photo and the hint that she can be turned.
class PhotoshootPoseUI : public Component {
public:
    enum class PoseState { None = 0, Ok = 1, Perfect = 2 };

    static inline const std::string PromptText = "Take the best post";
    static inline const std::string GradeClip = "UI_Image_Text";

    void InitPose(const MiniGame_Photoshoot::PoseList& list, std::function<void()> onNext, std::function<void()> onLast);
    // Unmarks every cell.
    void RefreshUI();
    void OnPoseStateTrigger(PoseState state);
    void ShowImgs(const std::shared_ptr<Sprite>& sprite);
    void SetCharacrerRot(bool shown);

    Handle<Button> m_NextBtn;
    Handle<Button> m_LastBtn;
    Handle<UI::LoopScrollList::LoopScrollView> _scrollView;
    MiniGame_Photoshoot::PoseList m_Group;
    std::vector<Handle<PhotoshootPoseGroup>> m_RefresGroup;
    Handle<Text> m_poseText;
    Handle<Text> m_ctaText;
    Handle<Text> m_bounText;
    Handle<Image> m_imgText;
    Handle<Animator> m_imgTextAnimator;
    std::array<std::shared_ptr<Sprite>, 2> m_imgstate;  // the Ok grade, then the Perfect grade
    Handle<GameObject> m_rotImage;
};
