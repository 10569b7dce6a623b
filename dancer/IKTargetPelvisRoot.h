#pragma once
#include "dancer/IKRootBase.h"
#include "engine/core/OwnedCallback.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>

// The pelvis's anchor target: dragging it moves the whole figure, the limb and head nodes
// following through the move callback. It counts in the match only under Anchor_Position.
class IKTargetPelvisRoot : public IKRootBase {
public:
    static inline OwnedCallback<Vector3(Vector3)> OnAlignMoveRange{"IKTargetPelvisRoot::OnAlignMoveRange"};
    static inline OwnedCallback<LevelWinType()> OnLevelWinType{"IKTargetPelvisRoot::OnLevelWinType"};
    // The offset of the pelvis from its start position, applied at alignment.
    static inline Vector3 m_originPoseOffset{0.f};

    void SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis);
    void SetIgnore(bool ignore) { m_isIgnore = ignore; }
    // Applies the start offset and carries the other nodes along.
    void AlignPosition();

    void OnBeginDrag() override;
    void OnDraging(Vector2 screenDelta) override;
    void OnEndDrag() override;

    void Update() override;

    // The offset moved and whether a drag is under way; the rig binds it.
    std::function<void(Vector3, bool)> OnMoveAnchorOffset;

private:
    void Moved(const Vector3& offset, bool dragging) const;
};
