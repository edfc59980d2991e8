/*
 * Sets up an OpenGL ES 3 context through EGL without a window surface, and a framebuffer object
 * with colour and depth renderbuffers to draw into instead. The constructor runs its steps in
 * order and stops at the first that fails, leaving the reason in error_ and ok_ false. The handles
 * it gained stay in the Egl struct, where null values tell the destructor how far the setup came.
 * Once another context or framebuffer has been bound, bind() has to come before further drawing
 * here.
 */
#include "engine/platform/desktop/OffscreenTarget.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace engine::platform {

struct OffscreenTarget::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint framebuffer = 0, color = 0, depth = 0;
};

namespace {
// Matches whole words in a space-separated list, as one extension name may begin another. Looking
// for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by '_' and
// passed over; the second ends the list and counts.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}
}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height)
    : egl_(std::make_unique<Egl>()), width_(width), height_(height) {
  // Asked without a display because the answer decides how the display is opened. The result may
  // be null, which hasExtension() takes as not found.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error_ = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    return;
  }
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    error_ = "EGL lacks eglGetPlatformDisplayEXT";
    return;
  }
  egl_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, &major, &minor)) {
    error_ = "cannot open the EGL surfaceless display";
    return;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error_ = "EGL cannot bind OpenGL ES";
    return;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglChooseConfig(egl_->display, configAttributes, &config, 1, &configs) || configs == 0) {
    // The surfaceless platform may offer no configs at all: a context needs none.
    config = nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (egl_->context == EGL_NO_CONTEXT) {
    error_ = "cannot create an OpenGL ES 3.0 context";
    return;
  }
  // With no surface there is no default framebuffer to draw to, hence the framebuffer object made
  // next.
  if (!eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context)) {
    error_ = "cannot make the OpenGL ES context current";
    return;
  }
  glGenFramebuffers(1, &egl_->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, egl_->framebuffer);
  glGenRenderbuffers(1, &egl_->color);
  glBindRenderbuffer(GL_RENDERBUFFER, egl_->color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, egl_->color);
  glGenRenderbuffers(1, &egl_->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, egl_->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, egl_->depth);
  // Both attachments have to be accepted by the driver at this size; a zero width or height, for
  // one, makes the framebuffer incomplete.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error_ = "the offscreen framebuffer is incomplete";
    return;
  }
  ok_ = true;
}

OffscreenTarget::~OffscreenTarget() {
  if (egl_->display == EGL_NO_DISPLAY) return;
  if (egl_->context != EGL_NO_CONTEXT) {
    if (egl_->framebuffer) {
      glDeleteFramebuffers(1, &egl_->framebuffer);
      glDeleteRenderbuffers(1, &egl_->color);
      glDeleteRenderbuffers(1, &egl_->depth);
    }
    // The context is released first, since EGL puts off destroying one that is still current.
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
  }
  eglTerminate(egl_->display);
}

void OffscreenTarget::bind() {
  if (!ok_) return;
  // The framebuffer name belongs to this context, so the context has to be current before the name
  // is bound.
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
  glBindFramebuffer(GL_FRAMEBUFFER, egl_->framebuffer);
}

void OffscreenTarget::finish() {
  glFinish();
}

std::string OffscreenTarget::renderer() const {
  if (!ok_) return {};
  // glGetString() may return null, which must not reach the std::string constructor.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace engine::platform
