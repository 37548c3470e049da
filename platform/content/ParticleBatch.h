#pragma once

#include "platform/content/Texture.h"
#include "platform/runtime/Node.h"

#include <memory>
#include <string>

namespace plat {

// A node that groups particle systems sharing one texture, up to a capacity of particles.
// The factory gives null when the texture file cannot be read.
class ParticleBatch : public Node {
public:
    static ParticleBatch* create(const std::string& texture_file, int capacity) {
        return plat::create<ParticleBatch>(texture_file, capacity);
    }
    using Node::init;
    bool init(const std::string& texture_file, int capacity);
    const char* type_name() const override { return "ParticleBatch"; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int capacity() const { return capacity_; }

private:
    std::shared_ptr<Texture> texture_;
    int capacity_ = 0;
};

} // namespace plat
