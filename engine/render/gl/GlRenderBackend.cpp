/*
 * Draws a collected frame with OpenGL, keeping GPU copies of meshes, textures and render targets
 * in maps keyed by the CPU object's address. Each copy remembers the version it was made from and
 * is refreshed when that differs. Render frees dead textures, uploads the frame's dynamic vertices
 * once, then draws the views in order; each view binds its output, clears it, and draws opaque
 * items before transparent ones. GL state carries over from item to item, so each draw sets what
 * it depends on. The calls need the GL context current, except OnTextureFreed, which just queues
 * an address under a lock.
 */
#include "engine/render/gl/GlRenderBackend.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec4 uUvRect;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vColor = aColor;
}
)";

// With uLight at 1, a surface facing the light gets 0.6 + 0.4 = 1.0 of its colour and one facing
// away gets 0.6. Alpha is not lit.
constexpr const char* FragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform int uLit;
uniform float uLight;
out vec4 outColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor * uTint;
    if (uLit != 0) {
        // One soft light from above, in front and to the left, over a strong ambient.
        float light = max(dot(normalize(vNormal), normalize(vec3(-0.3, 0.8, -0.5))), 0.0);
        color.rgb *= 0.6 + 0.4 * light * uLight;
    }
    outColor = color;
}
)";

// Returns 0 on failure, which GL never uses as a shader name, and puts the compiler's log, cut to
// fit the buffer, in error.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The scissor is set along with the viewport because glClear ignores the viewport; without it a
// view's clear would spill over its neighbours.
void Viewport(const Rect& r) {
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
}

}  // namespace

// Needs a current GL context. On failure it returns null with error set, and the half-built
// backend's destructor takes it off the listener list again.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    Texture2D::AddFreeListener(backend.get());
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader, error);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, FragmentShader, error) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Once linked, the program no longer needs the shader objects; GL keeps them until the program
    // lets go of them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "the shaders do not link";
        glDeleteProgram(program);
        return nullptr;
    }
    backend->_program = program;
    // Locations hold for as long as the program is not linked again, so they are looked up once
    // here.
    backend->_mvp = glGetUniformLocation(program, "uMvp");
    backend->_model = glGetUniformLocation(program, "uModel");
    backend->_tint = glGetUniformLocation(program, "uTint");
    backend->_uvRect = glGetUniformLocation(program, "uUvRect");
    backend->_lit = glGetUniformLocation(program, "uLit");
    backend->_light = glGetUniformLocation(program, "uLight");
    backend->_texture = glGetUniformLocation(program, "uTexture");

    glGenVertexArrays(1, &backend->_dynamicVao);
    glGenBuffers(1, &backend->_dynamicBuffer);
    // The vertex array remembers the buffer bound at each glVertexAttribPointer call, so Render
    // can later resize that buffer's storage without setting the layout again.
    glBindVertexArray(backend->_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, backend->_dynamicBuffer);
    const GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, Position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, Uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, Tint)));
    // Dynamic vertices carry no normal, so attribute 1 has no array and takes this constant. It is
    // context state, not part of the vertex array.
    glVertexAttrib3f(1, 0, 0, -1);
    glBindVertexArray(0);
    return backend;
}

// Stops listening first, so that a texture freed later does not call into a dead object. The GL
// context must still be current for the deletes.
GlRenderBackend::~GlRenderBackend() {
    Texture2D::RemoveFreeListener(this);
    for (auto& [mesh, gpu] : _meshes) {
        glDeleteVertexArrays(1, &gpu.Vao);
        glDeleteBuffers(1, &gpu.Vertices);
        glDeleteBuffers(1, &gpu.Indices);
    }
    for (auto& [texture, gpu] : _textures) glDeleteTextures(1, &gpu.Name);
    for (auto& [target, gpu] : _targets) {
        glDeleteFramebuffers(1, &gpu.Framebuffer);
        glDeleteTextures(1, &gpu.Color);
        glDeleteRenderbuffers(1, &gpu.Depth);
    }
    glDeleteVertexArrays(1, &_dynamicVao);
    glDeleteBuffers(1, &_dynamicBuffer);
    glDeleteProgram(_program);
}

// The area is in drawable pixels, measured from the bottom left as GL does. It is where views
// without a render target go; the rest of the drawable stays black.
void GlRenderBackend::SetOutput(int drawableWidth, int drawableHeight, Rect area) {
    _drawableWidth = std::max(drawableWidth, 1);
    _drawableHeight = std::max(drawableHeight, 1);
    _area = area;
}

// Returns the mesh's GPU copy, filling it on first use or after a version change. It leaves no
// vertex array bound, so callers bind the result afterwards.
const GlRenderBackend::GpuMesh& GlRenderBackend::Upload(const Mesh& mesh) {
    GpuMesh& gpu = _meshes[&mesh];
    if (gpu.Vao && gpu.Version == mesh.Version()) return gpu;
    if (!gpu.Vao) {
        glGenVertexArrays(1, &gpu.Vao);
        glGenBuffers(1, &gpu.Vertices);
        glGenBuffers(1, &gpu.Indices);
    }
    // Interleaved position, normal, uv; missing attributes read as zero.
    const size_t count = mesh.Vertices().size();
    // Eight floats a vertex: position at 0, normal at 3, uv at 6. Zeroing the whole buffer also
    // wipes what the previous mesh left in it.
    _staging.assign(count * 8, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        float* v = &_staging[i * 8];
        const Vector3 p = mesh.Vertices()[i];
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
        if (i < mesh.Normals().size())
            v[3] = mesh.Normals()[i].x, v[4] = mesh.Normals()[i].y, v[5] = mesh.Normals()[i].z;
        if (i < mesh.Uv().size()) v[6] = mesh.Uv()[i].x, v[7] = mesh.Uv()[i].y;
    }
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(float)), _staging.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding belongs to the bound vertex array, so this must come after
    // glBindVertexArray; drawing then needs just the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(std::uint32_t)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // Meshes have no vertex colours; with the array off, the shader reads the constant that
    // DrawItemNow sets.
    glDisableVertexAttribArray(3);
    glBindVertexArray(0);
    gpu.Version = mesh.Version();
    gpu.IndexCount = static_cast<int>(mesh.Triangles().size());
    return gpu;
}

// Returns the GL name, uploading when the texture is new or its version moved on. The upload
// leaves it bound to the active unit, so the caller still binds the name it wants.
std::uint32_t GlRenderBackend::Upload(const Texture2D* texture) {
    if (!texture) texture = Texture2D::White().get();
    GpuTexture& gpu = _textures[texture];
    if (gpu.Name && gpu.Version == texture->Version()) return gpu.Name;
    if (!gpu.Name) glGenTextures(1, &gpu.Name);
    glBindTexture(GL_TEXTURE_2D, gpu.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    // Filter and wrap are passed on during an upload, so changing them on a texture already
    // uploaded shows after its next Apply.
    const GLint filter = texture->Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture->Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.Version = texture->Version();
    return gpu.Name;
}

// Called from the texture's destructor, possibly on a thread without the GL context, so the
// address is just queued. FreeTextures does the GL work at the start of the next frame.
void GlRenderBackend::OnTextureFreed(const Texture2D* texture) {
    const std::lock_guard<std::mutex> lock(_freedLock);
    _freed.push_back(texture);
}

void GlRenderBackend::FreeTextures() {
    const std::lock_guard<std::mutex> lock(_freedLock);
    // A texture made since at a freed one's address has never been uploaded (uploads happen
    // only while a frame draws), so the entry found is the freed texture's.
    for (const Texture2D* texture : _freed) {
        const auto gpu = _textures.find(texture);
        if (gpu == _textures.end()) continue;
        glDeleteTextures(1, &gpu->second.Name);
        _textures.erase(gpu);
    }
    _freed.clear();
}

// Frees queued textures before drawing, since an upload could otherwise find a dead texture's
// entry under a reused address.
void GlRenderBackend::Render(const DrawFrame& frame) {
    FreeTextures();
    // The first clear must cover the whole drawable, and glClear is cut by the scissor.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _drawableWidth, _drawableHeight);
    glClearColor(0, 0, 0, 1);  // the letterbox bars
    // The last item of the previous frame may have left the stencil mask at 0, which would stop
    // the clear from touching the stencil.
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glUseProgram(_program);
    glUniform1i(_texture, 0);
    glUniform1f(_light, frame.LightIntensity);
    glActiveTexture(GL_TEXTURE0);
    // Faces are not culled: the game's flat and double-sided pieces would need a rule each.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Less or equal lets a later item at the same depth draw over an earlier one, as coplanar
    // quads need.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    const size_t bytes = frame.Vertices.size() * sizeof(DynamicVertex);
    // Growth at least doubles, so slowly rising frames seldom reallocate: a capacity of 1000 bytes
    // and a need of 1200 gives 2000. Passing null reserves storage without filling it.
    if (bytes > _dynamicCapacity) {
        _dynamicCapacity = std::max(bytes, _dynamicCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_dynamicCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.Vertices.data());

    glEnable(GL_SCISSOR_TEST);
    for (size_t v = 0; v < frame.ViewCount; ++v) DrawView(frame, frame.Views[v]);
    // Leaves the window's framebuffer bound, which the next frame's first clear and the window
    // version of ReadPixels rely on.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// A render texture wins over the item's plain texture, but just while its GPU copy matches the
// current version; otherwise the plain texture is used, or white if that is null.
std::uint32_t GlRenderBackend::TextureOf(const DrawItem& item) {
    if (item.renderTexture) {
        // A target no camera has drawn into yet shows white, as a missing texture does.
        auto drawn = _targets.find(item.renderTexture);
        if (drawn != _targets.end() && drawn->second.Version == item.renderTexture->Version())
            return drawn->second.Color;
    }
    return Upload(item.texture);
}

// Makes the target's framebuffer on first use and gives its attachments new storage when the
// version changes, which discards the old picture. The rectangle returned covers the whole target,
// so DrawView can place viewports in it as it does in the window area.
Rect GlRenderBackend::BindTarget(RenderTexture& target) {
    GpuTarget& gpu = _targets[&target];
    if (!gpu.Framebuffer || gpu.Version != target.Version()) {
        if (!gpu.Framebuffer) {
            glGenFramebuffers(1, &gpu.Framebuffer);
            glGenTextures(1, &gpu.Color);
            glGenRenderbuffers(1, &gpu.Depth);
        }
        glBindTexture(GL_TEXTURE_2D, gpu.Color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.Depth);
        // Depth and stencil share one buffer, so masks work in render targets too.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.Depth);
        gpu.Version = target.Version();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.Framebuffer);
    return {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
}

// Returns false if the target has not been drawn at its current version. Rows come bottom first,
// the order Texture2D keeps.
bool GlRenderBackend::ReadPixels(const RenderTexture& target, std::vector<Color32>& pixels) {
    auto it = _targets.find(&target);
    if (it == _targets.end() || it->second.Version != target.Version()) return false;
    pixels.resize(static_cast<size_t>(target.Width()) * static_cast<size_t>(target.Height()));
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

void GlRenderBackend::DrawView(const DrawFrame& frame, const ViewDrawList& list) {
    const RenderView& view = list.View;
    const Rect output = view.Target ? BindTarget(*view.Target) : _area;
    if (!view.Target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // View viewports are fractions of the output: x 0.5 and width 0.5 in an output 800 wide at 0
    // give an area from 400, 400 wide.
    const Rect area(output.x + view.Viewport.x * output.width, output.y + view.Viewport.y * output.height,
                    view.Viewport.width * output.width, view.Viewport.height * output.height);
    Viewport(area);
    GLbitfield clear = 0;
    if (view.ClearColorBuffer) {
        glClearColor(view.ClearColor.r, view.ClearColor.g, view.ClearColor.b, view.ClearColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.ClearDepthBuffer) clear |= GL_DEPTH_BUFFER_BIT;
    // Each view starts without mask marks.
    clear |= GL_STENCIL_BUFFER_BIT;
    // Clears obey the write masks, and the previous view's last item may have turned depth or
    // stencil writes off.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(clear);

    const Matrix4x4 viewProjection = view.Projection * view.View;
    // Opaque items go first, unblended, so their depth hides transparent items behind them. Each
    // list is drawn in the order it comes in.
    glDisable(GL_BLEND);
    for (const auto& entry : list.Opaque) DrawItemNow(frame.Items[entry.Item], viewProjection, area);
    glEnable(GL_BLEND);
    for (const auto& entry : list.Transparent) DrawItemNow(frame.Items[entry.Item], viewProjection, area);
    // Undoes what SetStencil may have left, since a closed colour mask would also block the next
    // clear.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// An item either marks the mask, tests against it or ignores it; marking takes precedence over a
// comparison. Colour writes are set separately, so a mask can be marked without being seen.
void GlRenderBackend::SetStencil(const DrawItem& item) {
    glColorMask(item.WritesColor, item.WritesColor, item.WritesColor, item.WritesColor);
    if (item.WritesStencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // The mark, 1, is written just where the depth test passes too.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
        return;
    }
    const int comp = static_cast<int>(item.StencilComp);
    if (comp <= static_cast<int>(CompareFunction::Disabled) || item.StencilComp == CompareFunction::Always) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Never .. Always follow GL's own order from GL_NEVER.
    glEnable(GL_STENCIL_TEST);
    // A comp of 3 gives GL_NEVER + 2, which is GL_EQUAL: draw where the mark is 1.
    glStencilFunc(static_cast<GLenum>(GL_NEVER + comp - 1), 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Items that test the mask must not change it for those after them.
    glStencilMask(0);
}

void GlRenderBackend::DrawItemNow(const DrawItem& item, const Matrix4x4& viewProjection, const Rect& area) {
    if (item.Clipped) {
        // Clip is in fractions of the view's area and is rounded outwards, so partly covered
        // pixels stay: in an area 101 wide at 0, 0.25 to 0.75 is 25.25 to 75.75, giving 25 to 76.
        // An inverted clip gets size 0, as GL rejects negative sizes.
        const float x0 = std::floor(area.x + item.Clip.x * area.width),
                    y0 = std::floor(area.y + item.Clip.y * area.height);
        const float x1 = std::ceil(area.x + item.Clip.XMax() * area.width),
                    y1 = std::ceil(area.y + item.Clip.YMax() * area.height);
        glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(std::max(x1 - x0, 0.0f)),
                  static_cast<GLsizei>(std::max(y1 - y0, 0.0f)));
    } else {
        // Resets the scissor, which an earlier clipped item may have narrowed.
        glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
                  static_cast<GLsizei>(area.height));
    }
    SetStencil(item);
    const Matrix4x4 mvp = viewProjection * item.Model;
    // GL_FALSE means no transposing, so the matrices must be stored column by column.
    glUniformMatrix4fv(_mvp, 1, GL_FALSE, mvp.m);
    glUniformMatrix4fv(_model, 1, GL_FALSE, item.Model.m);
    glUniform4f(_tint, item.Tint.r, item.Tint.g, item.Tint.b, item.Tint.a);
    glUniform4f(_uvRect, item.UvRect.x, item.UvRect.y, item.UvRect.width, item.UvRect.height);
    // Dynamic geometry has no real normals, so it is never lit, even with a Lit material.
    glUniform1i(_lit, item.mesh && item.material && item.material->Shader == "Lit" ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, TextureOf(item));
    glDepthMask(item.WritesDepth ? GL_TRUE : GL_FALSE);
    if (item.mesh) {
        const GpuMesh& gpu = Upload(*item.mesh);
        glBindVertexArray(gpu.Vao);
        // Gives the mesh white vertex colours, so that just texture and tint colour it.
        glVertexAttrib4f(3, 1, 1, 1, 1);
        glDrawElements(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr);
    } else {
        glBindVertexArray(_dynamicVao);
        // Vertices of the frame's dynamic items share one buffer; FirstVertex is the item's start
        // in it, counted in vertices.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.FirstVertex), static_cast<GLsizei>(item.VertexCount));
    }
}

// Reads the output area without the bars around it, from the framebuffer bound at the time, so
// call it after Render and before the window's buffers are swapped.
bool GlRenderBackend::ReadPixels(std::vector<Color32>& pixels, int& width, int& height) {
    width = static_cast<int>(_area.width);
    height = static_cast<int>(_area.height);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(_area.x), static_cast<GLint>(_area.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
