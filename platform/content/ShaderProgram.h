#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A shader program stand-in: it keeps its two sources, the attribute locations bound before
// linking and the uniforms set on it. Nothing is compiled; linking fails exactly when a source
// is missing or empty, as a real driver's would.
class ShaderProgram {
public:
    // Names of the standard vertex attributes and the engine's standard vertex source.
    static constexpr const char* kAttributePosition = "a_position";
    static constexpr const char* kAttributeColor = "a_color";
    static constexpr const char* kAttributeTexCoord = "a_texCoord";
    static const std::string& standard_vertex_source();

    static std::shared_ptr<ShaderProgram> create_with_sources(std::string vertex,
                                                              std::string fragment);
    // Sources read from two asset files; a missing file leaves its source empty.
    static std::shared_ptr<ShaderProgram> create_with_files(const std::string& vertex_path,
                                                            const std::string& fragment_path);

    void bind_attribute(const std::string& name, int location) { attributes_[name] = location; }
    int of_attribute(const std::string& name) const;
    bool link();
    bool is_linked() const { return linked_; }

    void set_uniform(const std::string& name, std::vector<float> values) {
        uniforms_[name] = std::move(values);
    }
    bool has_uniform(const std::string& name) const { return uniforms_.count(name) != 0; }
    const std::vector<float>& of_uniform(const std::string& name) const;

    const std::string& of_vertex_source() const { return vertex_; }
    const std::string& of_fragment_source() const { return fragment_; }

private:
    std::string vertex_, fragment_;
    std::map<std::string, int> attributes_;
    std::map<std::string, std::vector<float>> uniforms_;
    bool linked_ = false;
};

} // namespace plat
