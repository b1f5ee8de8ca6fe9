#pragma once

#include <initializer_list>
#include <string>

#include "platform/render/gl/Gl.h"

namespace engine {

// A linked vertex and fragment shader pair.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    // A fragment shader joined from pieces, in order: the first brings the version line, the
    // others may be shared functions the last one calls.
    GlProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program_ != 0; }
    // Why compiling or linking failed.
    const std::string& error() const { return error_; }
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

private:
    GLuint Compile(GLenum kind, const char* const* sources, int count);

    GLuint program_ = 0;
    std::string error_;
};

}  // namespace engine
