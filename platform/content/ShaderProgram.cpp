/*
 * Makes shader programs from two source strings, passed in directly or read from asset files
 * first, and answers look-ups by name. The sources are set only at creation, so linking is a
 * repeatable check on them, and a name nobody set gives a neutral value instead of an error.
 */
#include "platform/content/ShaderProgram.h"

#include "platform/runtime/FileUtils.h"

namespace plat {

// The position goes straight to gl_Position with no matrix, so vertices must already be in clip
// space. The attribute names must stay equal to the kAttribute constants.
const std::string& ShaderProgram::standard_vertex_source() {
    static const std::string kSource = "attribute vec4 a_position;\n"
                                       "attribute vec2 a_texCoord;\n"
                                       "attribute vec4 a_color;\n"
                                       "varying vec4 v_fragmentColor;\n"
                                       "varying vec2 v_texCoord;\n"
                                       "void main() {\n"
                                       "    gl_Position = a_position;\n"
                                       "    v_fragmentColor = a_color;\n"
                                       "    v_texCoord = a_texCoord;\n"
                                       "}\n";
    return kSource;
}

std::shared_ptr<ShaderProgram> ShaderProgram::create_with_sources(std::string vertex,
                                                                  std::string fragment) {
    auto program = std::make_shared<ShaderProgram>();
    program->vertex_ = std::move(vertex);
    program->fragment_ = std::move(fragment);
    return program;
}

std::shared_ptr<ShaderProgram> ShaderProgram::create_with_files(const std::string& vertex_path,
                                                                const std::string& fragment_path) {
    const FileUtils& files = FileUtils::get();
    return create_with_sources(files.read_text(vertex_path), files.read_text(fragment_path));
}

int ShaderProgram::of_attribute(const std::string& name) const {
    auto it = attributes_.find(name);
    return it == attributes_.end() ? -1 : it->second;
}

// Bound attributes and uniforms play no part in the result.
bool ShaderProgram::link() {
    linked_ = !vertex_.empty() && !fragment_.empty();
    return linked_;
}

const std::vector<float>& ShaderProgram::of_uniform(const std::string& name) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<float> none;
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? none : it->second;
}

} // namespace plat
