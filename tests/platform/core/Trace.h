/*
 * Records engine callbacks as text so that a test can compare their order. MakeTraced builds an
 * object whose behaviour writes into the caller's vector, and Only then picks one kind of call out
 * of it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

// A behaviour that writes each call it gets into a shared trace as "name:Call".
class TraceBehaviour : public engine::Behaviour {
public:
    explicit TraceBehaviour(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { trace_->push_back(label_ + ":" + what); }

private:
    // Not owned: the vector must outlive the behaviour, whose OnDisable and OnDestroy still write
    // to it.
    std::vector<std::string>* trace_;
    std::string label_;
};

inline engine::GameObject* MakeTraced(std::vector<std::string>& trace, const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->AddComponent<TraceBehaviour>(&trace, name);
    return o;
}

// Keeps the entries that contain the given call, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& call) {
    // The colon ties the match to the start of the call, so "Update" finds "a:Update" but not
    // "a:FixedUpdate".
    std::vector<std::string> out;
    for (const auto& t : trace)
        if (t.find(":" + call) != std::string::npos) out.push_back(t);
    return out;
}
