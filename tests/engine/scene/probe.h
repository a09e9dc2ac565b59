// A component that writes down every call it gets, and the fixture that reads them back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lumbreck {

class Probe : public Component {
 public:
  Probe(std::string name, std::string& trace) : name(std::move(name)), trace_(&trace) {}

  void note(const std::string& what) {
    *trace_ += (trace_->empty() ? "" : " ") + name + "." + what;
    if (const auto action = on.extract(what)) action.mapped()();
  }

  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFrame() override { note("frame"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  std::string name;
  /// What to do, once, inside the hook of that name.
  std::map<std::string, std::function<void()>> on;

 private:
  std::string* trace_;
};

/// A base of its own, so that the trace outlives the engine.
struct Trace {
  std::string trace;
};

class ProbeTest : protected Trace, public EngineTest {
 protected:
  template <class T = Probe>
  T& probe(SceneObject& object, std::string name) {
    return object.add<T>(std::move(name), trace);
  }
  std::string takeTrace() { return std::exchange(trace, {}); }
};

}  // namespace lumbreck
