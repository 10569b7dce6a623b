#pragma once

// The elastic templates "makeshoe/bandage_NNN": the shared elastic model with its needle, whose
// outline pulses, whose sparkle runs along the seam and whose particles stop when the seam is done.
void RegisterMakeShoeTemplates();
