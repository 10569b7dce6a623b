#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "flow/LevelFunnelItemUI.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Image;
class Sprite;
class Text;

// The progress bar with its stars, the pose dots, the level and call-to-action texts, the praise
// image and the (never shown) level strip. The bar follows the match value at a bounded speed, and
// the stars are the thresholds the moving bar has reached.
class ProgressUI : public Component {
public:
    static inline const std::string STAR_SOUND = "Audio/star";
    static inline const std::string LEVEL_TEXT = "Level {0}";

    void Start() override;
    void Update() override;

    void SetProgress(float progress);
    // Lets the bar move again after a finish froze it.
    void Reset();
    void ShowStar(int count);
    void UpdateStar(float progress);
    [[nodiscard]] int CalculateStarCount(float progress) const;
    [[nodiscard]] int StarCount() const { return m_starCount; }
    void SetLevelText(int level);
    void SetCtaText(const std::string& text);
    void PlayStarAnim();
    void ShowProgressUI();
    void ShowLevelFunnelUI();
    void FreshLevelFunnelUI();
    void SetPointRootActive(bool active);
    void SetStarObjActive(bool active);
    void SetPointIndex(int count);
    void ShowImageText();
    // Fills the bar to `progress` in 0.5 s, the stars following, and stops it from following the
    // match any more.
    void PlayProgressEffect(float progress);
    [[nodiscard]] int GetIndex() const { return 1; }
    void SetClicked(bool clicked) { m_clicked = clicked; }

    [[nodiscard]] float CurrentProgress() const { return m_currentProgress; }
    [[nodiscard]] float TargetProgress() const { return m_targetProgress; }

    Handle<Image> m_progress;
    std::vector<Handle<GameObject>> m_stars;
    std::vector<Handle<GameObject>> m_starObjs;
    std::vector<float> m_starProgressValue;  // ascending star thresholds
    Handle<Text> m_levelText;
    Handle<Text> m_ctaText;
    Handle<GameObject> m_textAnchor;
    Handle<GameObject> m_progressUI;
    Handle<GameObject> m_levelFunnelUI;
    Handle<Image> m_levelFunnelFg;
    std::vector<LevelFunnelItemUI> m_levelFunnelItems;
    std::vector<float> m_levelFunnelFgWidth;  // fill width by the number of reached cells, less one
    Handle<Image> m_imageText;
    std::vector<std::shared_ptr<Sprite>> m_texts;
    Handle<GameObject> m_pointRoot;
    std::vector<Handle<GameObject>> m_pointItems;

private:
    // The fill, the star count and the stars for a bar at `progress`.
    void ShowBar(float progress);
    Routine StarAnim();

    int m_previousCount = -1;
    int m_starCount = 0;
    float m_targetProgress = 0.f;
    float m_currentProgress = 0.f;
    bool m_clicked = false;
    bool m_stopUpdate = false;
};
