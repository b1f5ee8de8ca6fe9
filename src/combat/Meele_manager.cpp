#include "combat/Meele_manager.h"

#include "combat/PlayOneShoot.h"

const engine::MethodTable& Meele_manager::methods() const {
    static const auto table = engine::MethodTable::Of<Meele_manager>({
        {"HitMeele", &Meele_manager::HitMeele},
        {"DisableObject", &Meele_manager::DisableObject},
    });
    return table;
}

// Hidden once, when made; not again when the first swing shows it, or that swing would vanish.
void Meele_manager::Awake() {
    Instance = this;
    gameObject().SetActive(false);
}

void Meele_manager::HitMeele() {
    gameObject().SetActive(true);
    if (plyshot) plyshot->PlayOneShootClip();
}

void Meele_manager::DisableObject() { gameObject().SetActive(false); }
