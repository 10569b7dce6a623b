#pragma once

// Registers the dancer's template "girlModel/girl_character": her model with the rig on it.
void RegisterDancerTemplates();
