#include "evaluation/VGlasServerSimpleTriggerThread.h"

// Constant-initialised: they exist before any code of the library runs and go at unload.
std::mutex V_GlasTriggerMutex;
std::mutex V_GlasIpcMutex;

V_GlasServerSimpleTriggerThread::V_GlasServerSimpleTriggerThread(const wchar_t* name)
    : m_name(name != nullptr ? name : L"") {}

V_GlasServerSimpleTriggerThread::~V_GlasServerSimpleTriggerThread() = default;

bool V_GlasServerSimpleTriggerThread::Start(Callback callback) {
  // A stopped object stays stopped, and one object runs one thread.
  if (!m_running.load() || m_thread != nullptr) return false;
  m_callback = std::move(callback);
  m_thread = new std::thread([this] { Run(); });
  return true;
}

void V_GlasServerSimpleTriggerThread::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running.store(false);
    m_wake.Set();
  }
  if (m_thread != nullptr) {
    m_finished.Wait();
    m_thread->join();
    delete m_thread;
    m_thread = nullptr;
  }
}

void V_GlasServerSimpleTriggerThread::Run() {
  while (m_running.load()) {
    m_wake.Wait();
    m_wake.Reset();
    if (!m_running.load()) break;
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
      if (m_callback()) m_wake.Set();
    } catch (...) {
      // The callback's faults never end the thread.
    }
  }
  m_finished.Set();
}
