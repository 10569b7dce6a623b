/*
 * Creates and deletes OpenGL object names for the owning GlName types. The Make functions wrap a
 * fresh name together with the live context's generation, and the Delete functions are the
 * template arguments GlName calls on reset. Both need the context to be current.
 */
#include "engine/render/detail/GlName.h"

#include <epoxy/gl.h>

namespace engine::detail {
namespace {

// The name starts at 0, so if OpenGL generates nothing the result is an empty GlName.
template<class Name>
Name Generate(void (*generate)(GLsizei, GLuint*))
{
    GLuint name = 0;
    generate(1, &name);
    return Name(name);
}

}  // namespace

// OpenGL deletes these by count and array, while GlName expects a function of one name, so each
// wrapper passes an array of one.
void DeleteGlBuffer(unsigned int name) { glDeleteBuffers(1, &name); }
void DeleteGlVertexArray(unsigned int name) { glDeleteVertexArrays(1, &name); }
void DeleteGlTexture(unsigned int name) { glDeleteTextures(1, &name); }
void DeleteGlFramebuffer(unsigned int name) { glDeleteFramebuffers(1, &name); }
void DeleteGlRenderbuffer(unsigned int name) { glDeleteRenderbuffers(1, &name); }
// Programs and shaders are deleted singly in OpenGL, without a count.
void DeleteGlProgram(unsigned int name) { glDeleteProgram(name); }
void DeleteGlShader(unsigned int name) { glDeleteShader(name); }

GlBuffer MakeGlBuffer() { return Generate<GlBuffer>(glGenBuffers); }
GlVertexArray MakeGlVertexArray() { return Generate<GlVertexArray>(glGenVertexArrays); }
GlTexture MakeGlTexture() { return Generate<GlTexture>(glGenTextures); }
GlFramebuffer MakeGlFramebuffer() { return Generate<GlFramebuffer>(glGenFramebuffers); }
GlRenderbuffer MakeGlRenderbuffer() { return Generate<GlRenderbuffer>(glGenRenderbuffers); }

}  // namespace engine::detail
