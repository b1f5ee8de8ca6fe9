/*
 * Compiles and links shaders, ending with either a usable program or program_ at 0 and the
 * driver's log in error_. A shader failure is not thrown, so the caller checks ok() after
 * construction.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace engine {

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource)
    : GlProgram(vertexSource, {fragmentSource}) {}

GlProgram::GlProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources) {
    // Both are compiled even when the first fails, so error_ gathers both logs.
    GLuint vs = Compile(GL_VERTEX_SHADER, &vertexSource, 1);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSources.begin(), static_cast<int>(fragmentSources.size()));
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint linked = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked) {
            GLint length = 0;
            glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
            // At least one zeroed char, so an empty log still reads as an empty string.
            std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
            glGetProgramInfoLog(program_, length, nullptr, log.data());
            error_ = std::string("shader link: ") + log.data();
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A program keeps its attached shaders alive until it is deleted, so these names can go now.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum kind, const char* const* sources, int count) {
    GLuint shader = glCreateShader(kind);
    // Null lengths mean that each piece ends at its zero byte.
    glShaderSource(shader, count, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error_ += std::string("shader compile: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace engine
