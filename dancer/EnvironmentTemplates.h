#pragma once

// Registers the stage environments that carry game components: the model file
// "environments/<name>_model" with a mirror added on its child "Mirror", under "environments/<name>".
// Names the floors' layer "Ground", which the dancer's fall listens for.
void RegisterEnvironmentTemplates();
