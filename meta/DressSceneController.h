#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"
#include "services/config/DressSceneUpgrade.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Animator;
class BuildContext;
class Camera;
class DressSceneUpgradeUI;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;

// The dressing room, made once by the game manager from its template, kept across scene loads and
// shown and hidden with the coin display. The player's dancer idles in it in her stored outfit. Its
// upgrade tracks (floor, wall, decorations) each have a stored level; the table
// "DressSceneUpgrade" gives the look, the price and the conditions of every level. Each time it
// shows, the dress rewards waiting for the player pop up one after another.
class DressSceneController : public Component {
public:
    static inline const char* TemplatePath = "dressscene/Prefab/DressSceneRoot";
    static inline const char* RoomModelPath = "dressscene/Prefab/DressRoom";
    static inline const char* DancerPath = "girlModel/girl_idle";
    static inline const std::string TABLE_NAME = "DressSceneUpgrade";
    static inline const char* FLOOR_NAME = "floor_001";
    static inline const char* WALL_NAME = "wall_001";
    static inline const char* DECORATION_NAME = "Decorations";
    static inline const char* CHARACTER_POSITION = "CharacterPosition";
    static inline const char* FLOOR_FX_NAME = "FloorParticle";
    static inline const char* WALL_FX_NAME = "WallParticle";
    static inline const char* CAT_NAME = "cat";
    static inline const char* IDLE_STATE = "girl_idle";
    static inline const char* IDLE_LOOK_STATE = "girl_idlelook";
    static constexpr float LoopEnd = 0.95f;  // the share of an idle loop at which it counts as played
    static constexpr Vector3 CatCameraPosition{0.37f, 1.44f, 1.4f};
    static constexpr Vector3 CatCameraEuler{10.342f, -184.8f, -0.256f};
    static constexpr float CameraFlightSeconds = 0.6f;
    static constexpr float CatViewSeconds = 1.6f;  // from the flight's start to the flight back
    static constexpr float RewardPopupDelay = 0.1f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The track's row of that level; when there is none, the track's first row for a level of 0 or
    // less, else its last row. None when the table has no row of the track.
    [[nodiscard]] static std::optional<DressSceneUpgrade_Data> GetDressSceneUpgradeData(EDressSceneUpgradeType type, int level);
    [[nodiscard]] static std::optional<DressSceneUpgrade_Data> GetCurrentLevelUpgradeData(EDressSceneUpgradeType type);
    [[nodiscard]] static std::optional<DressSceneUpgrade_Data> GetNextLevelUpgradeData(EDressSceneUpgradeType type);
    [[nodiscard]] static bool IsMaxLevel(EDressSceneUpgradeType type);
    // Any track, tried Floor, Wall, Decorations, can be bought with coins now.
    [[nodiscard]] static bool NeedShowUpgrade();

    // Raises the track one level and shows its new look with its effects; nothing at the maximum.
    void HandleSceneUpgrade(EDressSceneUpgradeType type);
    // Redraws the main menu's upgrade panel.
    static void FreshUI();

    [[nodiscard]] Camera* RoomCamera() const { return m_camera.Get(); }
    [[nodiscard]] GameObject* Dancer() const;
    [[nodiscard]] MeshRenderer* Floor() const { return m_floor.Get(); }
    [[nodiscard]] MeshRenderer* Wall() const { return m_wall.Get(); }
    [[nodiscard]] GameObject* Decoration(std::string_view name) const;
    [[nodiscard]] int IdleLoops() const { return m_index; }

    Handle<Camera> m_camera;
    Handle<MeshRenderer> m_floor;
    Handle<MeshRenderer> m_wall;
    std::vector<Handle<GameObject>> m_decorations;
    Handle<Transform> m_characterRoot;
    Handle<Animator> m_playerAnimator;
    Handle<ParticleSystem> m_floorFx;
    Handle<GameObject> m_wallFx;

private:
    [[nodiscard]] static std::shared_ptr<const DressSceneUpgrade> Table();
    [[nodiscard]] static DressSceneUpgradeUI* Panel();
    void FindParts();
    void MakeDancer();
    void Dress();
    void TickIdle();
    void FreshSceneUpgrade(EDressSceneUpgradeType type, const DressSceneUpgrade_Data& row, bool effects);
    void ShowDecorations(const DressSceneUpgrade_Data& row, bool effects);
    // Gives the renderer its own copy of the material at the path, replacing the copy it had.
    static void ChangeMaterial(MeshRenderer& renderer, const std::string& path);
    void FlyToCat();
    Routine ShowDressRewards();

    int m_index = 0;      // idle loops counted
    bool m_added = false;  // the current idle loop has been counted
    Vector3 m_originPosition{0.f};
    Vector3 m_originRotation{0.f};  // Euler degrees
};

// The template "dressscene/Prefab/DressSceneRoot": the room's model, its camera and light, and the
// controller on the root.
GameObject& BuildDressSceneRoot(BuildContext& context);
