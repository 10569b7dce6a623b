#pragma once

// Base of every configuration table. Tables are cached by name behind this base and handed out as
// their own class, so the base is polymorphic only to let the cache check the class it holds.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;
};

// Base of every table row; rows are plain values.
struct ConfigData {
};
