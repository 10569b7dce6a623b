#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/Photoshoot_PoseMissonList.h"
#include "services/config/ConfigEnums.h"
#include "services/config/LevelFunnels.h"
#include "services/config/MiniPhotoShotConfigData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Animator;
class Camera;
class GameObject;
class MeshRenderer;
class MiniGame_Photoshoot_Ani_Camera;
class MiniGame_Photoshoot_Ani_Character;
class MiniPhotoshootUI;
class Texture2D;
class Transform;
struct Items_Data;

// The photoshoot: the player puts pointe shoes, an outfit and hair on the dancer, picks a pose,
// takes its photo at the right moment, keeps or retakes it, and the level ends. What she wears
// becomes the show outfit of the coming staged show.
class MiniGame_Photoshoot : public Component {
public:
    enum class Step { SelectOutfit = 0, SelectShoe = 1, SelectOutHair = 2, SelectPose = 3, UsePhoto = 4, TakePoster = 5, End = 6 };

    // One row of the step table; LastStep is where the back button leads.
    struct StepInfo {
        Step CurrentStep = Step::SelectShoe;
        Step NextStep = Step::SelectShoe;
        Step LastStep = Step::SelectShoe;
    };

    // One entry of a dress list.
    struct DressInfo {
        Items_Data const* m_ItemData = nullptr;  // a row of the catalogue, which lives for the process
        std::function<void()> OnClickEvent;
        bool LastSelect = false;
        bool RVlock = true;
    };

    // One row of a dress list: MaxNumber entries.
    struct PhotoshootDecorateDataGroup {
        static constexpr int MaxNumber = 1;
        std::vector<std::shared_ptr<DressInfo>> DressInfos;
    };

    // One pose entry; the cells hang their selection mark on OnClickCallBackEvent.
    struct PoseInfo {
        std::string m_Pose_Ani;
        EItemType ItemType = EItemType::Photo_Pose;
        std::function<void()> OnClickEvent;
        Event<bool> OnClickCallBackEvent;
    };

    struct PhotoshootPoseDataGroup {
        std::vector<std::shared_ptr<PoseInfo>> PoseInfos;
    };

    using DressList = std::vector<std::shared_ptr<PhotoshootDecorateDataGroup>>;
    using PoseList = std::vector<std::shared_ptr<PhotoshootPoseDataGroup>>;

    static constexpr float ShadowDistance = 11.f;
    static constexpr float RewardDelay = 4.f;         // from the poster step to the reward step
    static constexpr float JudgeDelay = 2.f;          // from the shot to its grade's outcome
    static constexpr float AfterCoinsDelay = 1.f;
    static constexpr int PerfectCoins = 50;
    static constexpr float CameraLockStep = 5.f;      // the camera's forward moves at most this per second
    static inline const std::string RootBoneName = "Bip001";
    static inline const std::string ShowOutfitKeyPrefix = "BigShow_";
    static inline const std::string PhotoshootPoint = "PreshowPhotoshoot";
    static inline const std::string RetakePoint = "PreshowRetake";
    static inline const std::string CompletePoint = "PreshowComplete";
    static inline const std::string PhotoLayer = "Photoshoot";  // the dancer's render layer for her photos
    static inline const std::vector<std::string> PoseClips{"win_004", "win_006", "win_008", "win_012"};

    [[nodiscard]] static MiniGame_Photoshoot* Instance() { return instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The steps.
    void InitDressSteps();
    void DressStep(Step step);
    void OnNextStepButton(Step step);
    void OnLastStepButton(Step step);
    void HideUI();
    void CheckoutUIClose();
    void DressUIActive(bool active);
    void SetPosterUIEnable(bool active);
    void SetUsePhotoUIEnable(bool active);
    void DressPoseUIActive(bool active);

    // The dress lists and the show outfit.
    void InitShoesData(std::function<void()> onNext);
    void InitClothData(std::function<void()> onNext, Step back);
    void InitHairData(std::function<void()> onNext, Step back);
    [[nodiscard]] DressList InitDataFromType(EItemType type);
    // Owned items and the locked ones made for `posterType`, neither hidden nor default; the
    // locked ones first, each part with this ballet's items before the others.
    [[nodiscard]] std::vector<Items_Data const*> SortDressDatas(std::vector<Items_Data const*> items, PosterType posterType);
    [[nodiscard]] int ListItemSort(const Items_Data& a, const Items_Data& b) const;
    [[nodiscard]] bool HasNewUnlockOnCharacter() const;
    void ChangeDress(EItemType type, int id);
    void CacheCurrentSelect(const Items_Data& item);
    void ResetDressSelectState(const DressInfo& info);

    // The poses and their judging.
    void RandomPoseMissionConfig();
    void InitSelectPoseData(std::function<void()> onNext, Step back);
    [[nodiscard]] std::vector<Photoshoot_PoseAnimaItem> getPoseMission(const std::string& clip) const;
    void PhotoshootMiniGame(std::function<void()> onComplete);
    void ClearDecorateDataGroup();

    // The photo, the poster, the reward and the level's end (MiniGame_Photoshoot_Photo.cpp).
    Routine TakePoster();
    Routine TakeRewardPhoto();
    [[nodiscard]] std::shared_ptr<Texture2D> CaptureCameras(Camera& camera);
    void SetCharacterLayer(Transform& root, const std::string& layerName);
    void InitUsePosto(std::function<void()> onNext, Step back);
    void SaveTakePoster();
    Routine Step_RewardUI();
    Routine Step_End();
    void OnNextLevel();

    [[nodiscard]] Step GameStep() const { return m_GameStep; }
    [[nodiscard]] const std::map<Step, StepInfo>& StepsInfos() const { return DressStepsInfos; }
    [[nodiscard]] GameObject* Dancer() const { return m_girl.Get(); }
    [[nodiscard]] Animator* GirlAnimator() const { return m_girlAnimator.Get(); }
    [[nodiscard]] Transform* RootBone() const { return m_Bip.Get(); }
    [[nodiscard]] const std::optional<Photoshoot_PoseMissionConfig>& Mission() const { return m_Misson; }
    [[nodiscard]] const DressList& ShoesList() const { return DecorateShoesGroups; }
    [[nodiscard]] const DressList& ClothList() const { return DecorateClothGroups; }
    [[nodiscard]] const DressList& HairList() const { return DecorateHairGroups; }
    [[nodiscard]] const PoseList& PoseDataGroups() const { return poseDataGroups; }
    [[nodiscard]] const std::map<EItemType, Items_Data const*>& CharacterDress() const { return m_CharacterDress; }
    [[nodiscard]] bool IsCameraLocked() const { return m_camera_lock; }
    [[nodiscard]] bool CanTurn() const { return m_OpenRoate; }

    // Set by the scene.
    Handle<MiniPhotoshootUI> m_UI;
    Handle<Camera> m_Camera_Character;
    Handle<Transform> m_characterRoot;
    Handle<MiniGame_Photoshoot_Ani_Character> m_dress_character_anim;
    Handle<MiniGame_Photoshoot_Ani_Camera> m_dress_camera_anima;
    Handle<Animator> m_dresscamera_ani;
    Photoshoot_PoseMissonList m_MissonList;
    Handle<MeshRenderer> m_PhotoWall;
    float rotationSpeed = 240.f;   // degrees per second per unit of drag direction
    float m_axisY_Offset = 8.f;    // the main camera's pitch while it follows her

private:
    void Init();
    void InitEnvironment();
    void InitCharacter(Transform& parent);
    void ShowStoryline();
    void InitDressUI(Step step);
    void EnterPoseStep(const StepInfo& row);
    // Leaving the pose for a dress step ends its speed windows, so no stale window grades a shot.
    void LeavePose();
    void OnDressTapped(const std::shared_ptr<DressInfo>& info, EItemType type);
    void TryOn(const Items_Data& item);
    void PlayDressClip(EItemType type);
    void OnPoseTapped(const PoseInfo& info);
    void ShowGradeOutcome(bool perfect, std::function<void()> onComplete);
    void TurnByDrag();
    void FollowRootBone();
    [[nodiscard]] DressList& ListOf(EItemType type);
    [[nodiscard]] std::function<void()> BackTo(Step step);
    Routine GameRun();
    Routine WaitReleaseCacheCommand();

    static inline Handle<MiniGame_Photoshoot> instance;

    std::optional<MiniPhotoShotConfigData> m_config;
    std::optional<LevelFunnels_Data> CurrentLevelData;
    Handle<GameObject> m_girl;
    Handle<Animator> m_girlAnimator;
    Handle<Transform> m_Bip;
    Step m_GameStep = Step::SelectOutfit;  // 0 until the first step begins
    std::map<Step, StepInfo> DressStepsInfos;
    std::vector<std::function<void()>> m_Orde_Dress;
    std::vector<std::function<void()>> m_Orde_Step;
    bool CanPlayAnim = true;
    bool CanStepButtonClick = true;
    bool IsUseCacheCommand = true;
    bool m_OpenRoate = false;
    bool m_camera_lock = false;
    Vector2 lastMouse{0.f, 0.f};

    // The photo and the reward.
    bool SkipGameEndInter = false;
    bool rewardPhoto = false;
    std::shared_ptr<Texture2D> m_tempTexture01;
    std::shared_ptr<Texture2D> m_tempTexture02;

    // The poses.
    std::optional<Photoshoot_PoseMissionConfig> m_Misson;
    PoseList poseDataGroups;

    // The dress lists and what she wears.
    DressList DecorateShoesGroups;
    DressList DecorateClothGroups;
    DressList DecorateHairGroups;
    PosterType m_posterType = PosterType::None;
    std::map<EItemType, Items_Data const*> m_record_LastSelectItem;
    std::map<EItemType, Items_Data const*> m_CharacterDress;
    std::map<EItemType, int> m_selectDrssIdMap;
};
