#pragma once

// Lets model files name "SplinePath" (points: [[x, y, z], ...] in the parent's space, closed).
// Safe to call again: it registers only what is missing.
void RegisterSplinePathModelReader();
