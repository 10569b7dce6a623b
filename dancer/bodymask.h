#pragma once
#include "dancer/BodyMaskTool.h"

// A body mask fixed when the model is made: each time it is enabled, the base mask times the parts
// whose `turn` is set becomes "_Mask" of its skinned mesh's material. The mask texture of the last
// enable is released when the next one replaces it and when the component is destroyed.
class bodymask : public Component {
public:
    void OnEnable() override;
    void OnDestroy() override;

    // Scene content.
    std::vector<mask> Bodymask;
    std::shared_ptr<Texture2D> m_FaceUpdatedTexture;
    // Made at run time.
    std::shared_ptr<Texture2D> mask01;

private:
    void ReleaseMask();
};
