/*
 * Turns lifecycle callbacks into text, so that a test can compare a whole sequence with one
 * expected list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Appends "<object>:<callback>" to a shared journal for every lifecycle callback it receives.
class Recorder : public engine::Component {
public:
    // The journal is borrowed and must be non-null and outlive the component, since each callback
    // writes through this pointer.
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The name is read at the moment of the callback, so an entry carries the object's name at
    // that time.
    void Note(const char* what) { journal_->push_back(gameObject().name + ":" + what); }
    std::vector<std::string>* journal_;
};
