#include "combat/ShellControll.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void ShellControll::OnEnable() { StartCoroutine(Lie()); }

// Deactivating the shell ends this routine, so an earlier life never hides a later one.
engine::Routine ShellControll::Lie() {
    co_await engine::WaitForSeconds{kLifeSeconds};
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->Sleep();
    gameObject().SetActive(false);
}
