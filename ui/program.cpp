#include "program.h"

#include "common/style.h"
#include "main/main_window.h"

namespace tfp::ui {

Program::Program(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), q2m_(*platform_, host_) {
  loadWindowFont();
  main_ = std::make_unique<MainWindow>(q2m_);
  host_.setMainWindow(main_.get());
}

Program::~Program() { host_.setMainWindow(nullptr); }

void Program::start() { main_->start(); }

}  // namespace tfp::ui
