#pragma once

// Quality settings the game picks. Only the vertical sync changes our drawing (a window swaps in
// step with the display unless it is 0); the rest are stored for the game to read back.
class Quality {
public:
    static constexpr int LevelCount = 6;

    static void SetLevel(int level);   // clamped to 0..5
    [[nodiscard]] static int GetLevel();
    static void SetShadowDistance(float distance);
    [[nodiscard]] static float GetShadowDistance();
    static void SetPixelLightCount(int count);
    [[nodiscard]] static int GetPixelLightCount();
    // 0 turns vertical sync off; any other value (the game sets -1) turns it on.
    static void SetVSyncCount(int count);
    [[nodiscard]] static int GetVSyncCount();
};
