#include "game/platform/debug/cli_bridge.h"

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace Zarn::CLI {

namespace {

engine::Ref<Bridge>& InstanceRef() {
    static engine::Ref<Bridge> instance;
    return instance;
}

} // namespace

Bridge* Bridge::Instance() {
    return InstanceRef().Get();
}

Bridge* Bridge::TryInstall(int initialPort, const std::string& welcomeMessage, const std::string& eof,
                           const std::string& address) {
    if (Bridge* bridge = Instance())
        return bridge;
    for (Bridge* bridge : engine::Object::FindObjectsOfType<Bridge>(true)) {
        if (!bridge->_uninstalled && bridge->GetGameObject().GetName() == kObjectName) {
            InstanceRef() = bridge;
            return bridge;
        }
    }
    engine::GameObject& object = engine::GameObject::Create(kObjectName);
    Bridge& bridge = object.AddComponent<Bridge>();
    bridge.InitialPort = initialPort;
    bridge.WelcomeMessage = welcomeMessage;
    bridge.Eof = eof;
    bridge.ListenAddress = address;
    bridge.Init();
    engine::Object::DontDestroyOnLoad(&object);
    return &bridge;
}

void Bridge::Uninstall() {
    if (Bridge* bridge = Instance()) {
        bridge->_uninstalled = true;
        bridge->_communicator.reset();
        engine::Object::Destroy(&bridge->GetGameObject());
    }
    InstanceRef() = nullptr;
}

void Bridge::OnObjectCreated() {
    if (Instance() == nullptr)
        InstanceRef() = this;
}

void Bridge::Init() {
    if (_communicator || _uninstalled)
        return;
    _communicator = Communicator::Start(
        InitialPort, [this](const Job& job) { return ExecuteJob(job); }, WelcomeMessage, Eof, ListenAddress);
}

Result Bridge::ExecuteJob(const Job& job) {
    if (!Executer)
        return Result::Error("ExecuteJob is null");
    return Executer->Execute(job);
}

void Bridge::OnFrame() {
    Init();
    if (_communicator)
        _communicator->ProcessJobs();
}

void Bridge::OnObjectDestroyed() {
    _communicator.reset();
    if (Instance() == this)
        InstanceRef() = nullptr;
}

} // namespace Zarn::CLI
