// The host: the run's turns, and after each the windows mirrored, stacked
// and focused as the run has them.
#include "desktop/host.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>

#include "desktop/form_view.h"
#include "desktop/geometry.h"
#include "desktop/picture_files.h"
#include "desktop/miniature.h"
#include "desktop/picture_renderer.h"

namespace desktop {

namespace {
// Activations the window manager reports this soon after the host itself
// restacked the windows are its echo, not the user's doing.
constexpr qint64 kRestackEchoMs = 400;
}  // namespace

Host::Host(forms::Run& run) : run_(&run) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { timerDue(); });
  run.setRepainter([this] { paintNow(); });
  pictureFiles_ = std::make_unique<PictureFileDecoder>([this](const forms::Form& f) {
    const FormView* v = view(f);
    return v ? v->devicePixelRatioF() : qGuiApp->devicePixelRatio();
  });
  run.setPictureDecoder(pictureFiles_.get());
}

Host::~Host() {
  run_->setRepainter({});
  run_->setPictureDecoder(nullptr);
  timer_.stop();
  for (auto& [form, v] : views_) delete v;
  for (auto& v : retired_) delete v.data();
}

template <class Fn>
void Host::enter(Fn&& fn) {
  if (syncing_ || run_->ended()) return;
  try {
    fn();
  } catch (const std::exception& e) {
    // A fault in a window's code: the run goes on from where it stands.
    std::cerr << "girolandia: " << e.what() << "\n";
  }
  sync();
}

void Host::start(std::string_view startup, std::string_view then) {
  enter([&] {
    run_->start(startup);
    if (!then.empty()) run_->showDirect(then);
  });
}

void Host::open(std::string_view window) {
  enter([&] { run_->showDirect(window); });
}

void Host::clickAt(forms::Form& form, double x, double y) {
  enter([&] { run_->clickAt(form, x, y); });
}

void Host::click(forms::Control& c) {
  enter([&] { run_->click(c); });
}

void Host::typeText(forms::Control& box, std::string text) {
  enter([&] { run_->typeText(box, std::move(text)); });
}

void Host::pick(forms::Control& combo, int listIndex) {
  enter([&] { run_->pick(combo, listIndex); });
}

void Host::pressKey(forms::Form& form, forms::Key key) {
  byKeyboard_ = true;
  enter([&] { run_->pressKey(form, key); });
  byKeyboard_ = false;
}

void Host::closeBox(forms::Form& form) {
  enter([&] { run_->closeBox(form); });
}

void Host::focus(forms::Control& c) {
  enter([&] { run_->focus(c); });
}

void Host::activated(forms::Form& form) {
  if (syncing_ || run_->ended() || run_->active() == &form || !form.isVisible()) return;
  if (sinceRestack_.isValid() && sinceRestack_.elapsed() < kRestackEchoMs) return;
  run_->activate(form);
  // The desktop already shows this order.
  shown_.assign(run_->frontToBack().begin(), run_->frontToBack().end());
}

FormView* Host::view(const forms::Form& form) const {
  const auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second;
}

FormView* Host::view(std::string_view window) const {
  const forms::Form* f = run_->instance(window);
  return f ? view(*f) : nullptr;
}

FormView* Host::front() const {
  const forms::Form* f = run_->active();
  return f ? view(*f) : nullptr;
}

void Host::retire(FormView* v) {
  v->detach();
  v->hide();
  v->deleteLater();
  retired_.emplace_back(v);
  std::erase_if(retired_, [](const QPointer<FormView>& p) { return p.isNull(); });
}

void Host::place(FormView& v) {
  const forms::Form& f = v.form();
  if (f.designLeft() != 0 || f.designTop() != 0) {
    // The design places the client area; the frame goes around it.
    v.setGeometry(QRect(QPoint(px(f.designLeft()), px(f.designTop())), v.size()));
    return;
  }
  // Otherwise centred on the screen, its top left corner on it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    v.move(area.left() + std::max(0, (area.width() - v.width()) / 2),
           area.top() + std::max(0, (area.height() - v.height()) / 2));
  }
}

void Host::paintNow() {
  sync();
  for (auto& [form, v] : views_)
    if (v->isVisible()) v->repaint();
}

void Host::sync() {
  if (syncing_) return;
  syncing_ = true;
  if (run_->ended()) {
    timer_.stop();
    for (auto& [form, v] : views_) retire(v);
    views_.clear();
    syncing_ = false;
    if (!endedTold_) {
      endedTold_ = true;
      if (onEnded_) onEnded_();
    }
    return;
  }
  // The pictures of all the windows mirrored now are rendered together.
  PictureRenderer& renderer = PictureRenderer::current();
  std::optional<PictureRenderer::Batch> pictures(std::in_place, renderer);
  for (forms::Form* f : run_->instances()) {
    auto it = views_.find(f);
    if (!f->isLoaded()) {
      if (it != views_.end()) {
        retire(it->second);
        views_.erase(it);
      }
      continue;
    }
    if (it == views_.end()) {
      auto* v = new FormView(*f, this);
      views_.emplace(f, v);
      v->rebuild();
      place(*v);
    } else if (it->second->generation() != f->generation()) {
      it->second->rebuild();
    } else {
      it->second->applyChanges();
    }
  }
  // The miniatures they show are taken first, with no batch open: the
  // scratch windows render their own pictures at once.
  const std::vector<RenderRequest> asked = pictures->close();
  takeWindowShotsFor(asked);
  renderer.renderNow(asked);
  pictures.reset();
  pictureFiles_->clear();
  // Loads, and shows of the window already in front, leave the order on the
  // screen as it is: nothing is raised or activated for them.
  if (!std::ranges::equal(run_->frontToBack(), shown_)) restack();
  for (auto& [form, v] : views_)
    if (form->isVisible()) v->syncFocus(byKeyboard_);
  armTimer();
  syncing_ = false;
}

void Host::restack() {
  for (auto& [form, v] : views_)
    if (!form->isVisible() && v->isVisible()) v->hide();
  const auto& order = run_->frontToBack();
  shown_.assign(order.begin(), order.end());
  // Headless platforms keep no stacking order.
  static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                             QGuiApplication::platformName() != QLatin1String("minimal");
  // Back to front, so that each comes over the ones behind it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    FormView* v = view(**it);
    if (!v) continue;
    if (!v->isVisible()) v->show();
    if (stacks) v->raise();
  }
  if (!order.empty())
    if (FormView* v = view(*order.front())) v->activateWindow();
  sinceRestack_.start();
}

void Host::armTimer() {
  const auto due = run_->nextTimerDue();
  // A virtual clock moves only when told to: nothing is due by itself.
  if (!due || run_->clock().isVirtual()) {
    timer_.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(0, *due - run_->clock().nowMs());
  timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

void Host::timerDue() {
  if (syncing_ || run_->ended()) return;
  try {
    run_->runDueTimers();
  } catch (const std::exception& e) {
    std::cerr << "girolandia: " << e.what() << "\n";
  }
  sync();
}

}  // namespace desktop
