#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace platform {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture keeps to a unit of its own.
enum class Unit { Flat, Patterns, BakedShadows, MovingShadows, Occlusion };

void BindTexture(Unit unit, GLenum target, GLuint texture);
/// For the texture that was bound last.
void SetSampling(GLenum target, GLint minFilter, GLint wrap);

/// Feeds a shader's input from the bound array buffer. Bytes are read as fractions.
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset, GLuint divisor = 0);

inline engine::Vec3 Rgb(engine::Color color) {
    return {color.r, color.g, color.b};
}

/// A linked pair of shaders. Set its uniforms while it is in use.
class Program {
public:
    /// Throws `DisplayError` with the compiler's complaint.
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, Unit unit) const { Set(uniform, static_cast<int>(unit)); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, engine::Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, engine::Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const engine::Vec4* values, int count) const {
        glUniform4fv(Find(uniform), count, &values->x);
    }
    void Set(const char* uniform, const engine::Mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;
};

}  // namespace platform
