/*
 * Smoke test: a new Partida starts in the churrería, showing its fourteen-line description.
 */
#include <gtest/gtest.h>

#include "doble.h"

namespace zarpon::pruebas {
TEST(Arranque, EmpiezaEnLaChurreria) {
    Partida p;
    EXPECT_EQ(p.estado().pantalla, kChurreria);
    ASSERT_EQ(p.frontal.lista.size(), 14u);
    EXPECT_EQ(p.frontal.lista[0], "- LA CHURRERÍA.");
}
}  // namespace zarpon::pruebas
