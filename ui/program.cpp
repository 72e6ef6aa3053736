/*
 * Owns the platform, the Q2M object, the host and the main window. Construction loads the window
 * font, builds the main window and attaches it to the host; destruction detaches it and deletes
 * the host's dialogs.
 */
#include "program.h"

#include "common/style.h"
#include "main/main_window.h"

namespace tfp::ui {

Program::Program(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), q2m_(*platform_, host_) {
  loadWindowFont();
  main_ = std::make_unique<MainWindow>(q2m_);
  host_.attach(&q2m_, main_.get());
}

Program::~Program() {
  host_.attach(nullptr, nullptr);
  // The dialogs close before the main window goes.
  for (Window w : {Window::Help, Window::copyright, Window::q2mod, Window::q2map, Window::q2edit}) {
    delete host_.dialog(w);
  }
}

void Program::start() {
  main_->start();
}

}  // namespace tfp::ui
