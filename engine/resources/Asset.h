#pragma once
#include <string>

// Base of every loaded asset. Assets are shared (std::shared_ptr): the resource cache and each user
// hold one, so none can dangle.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The resources path it was loaded from ("GLD/GoogleConfigs/Items"); empty when made at run time.
    [[nodiscard]] const std::string& GetPath() const { return m_path; }

private:
    friend class Resources;
    void SetOrigin(std::string path);  // the name becomes the path's last segment

    std::string m_name;
    std::string m_path;
};
