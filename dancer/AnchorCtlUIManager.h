#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

#include <string>
#include <vector>

class AnchorCtlUI;
class IKRootBase;
class IKTargetHeadRoot;
class IKTargetPelvisRoot;
class IKTargetRoot;
class Transform;

// The pose scene's maker and keeper of the anchor handles. Handles are made hidden by the rig's
// set-up and shown when the level starts.
class AnchorCtlUIManager : public Component {
public:
    [[nodiscard]] static AnchorCtlUIManager* Instance() { return m_instance.Get(); }

    void Awake() override;

    AnchorCtlUI& CreateBodyAnchor(IKTargetRoot& target, Transform& bone, EAnchorUIType type, const std::string& boneName);
    AnchorCtlUI& CreateHeadAnchor(IKTargetHeadRoot& target, Transform& bone, const std::string& boneName);
    // The pelvis handle follows the pelvis bone's first child and is drawn below the others.
    AnchorCtlUI& CreatePelvisAnchor(IKTargetPelvisRoot& target, Transform& pelvisBone);
    void ShowAllAnchor();
    void SetEnd();
    // Forgets the handles; their targets destroy them.
    void Dispose() { m_anchorList.clear(); }

    [[nodiscard]] const std::vector<Handle<AnchorCtlUI>>& GetAnchors() const { return m_anchorList; }

private:
    AnchorCtlUI& MakeAnchor(IKRootBase& target, EAnchorUIType type);

    static inline Handle<AnchorCtlUIManager> m_instance;
    std::vector<Handle<AnchorCtlUI>> m_anchorList;
};
