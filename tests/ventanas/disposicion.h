// La disposición de Form1 tal como la tiene que ver el jugador: dónde está
// cada control, qué dice y con qué letra; las líneas de los marcos y los
// tres dibujos apilados. La comparten las pruebas a densidad normal y doble.
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

namespace zarpon::pruebas {

// Los puntos de la letra a 96 ppp, en píxeles.
inline int PixelesDe(qreal puntos) { return qRound(puntos * 96.0 / 72.0); }

// Las familias que pueden acabar pintando Arial y MS Sans Serif.
inline bool EsDePaloSecoParecida(const QString& familia) {
    return familia == QLatin1String("Arial") || familia == QLatin1String("Liberation Sans");
}

struct Control {
    const char* nombre;
    const char* clase;
    QRect rect;
    const char* texto;
    const char* familia;
    qreal puntos;
    bool negrita;
    bool cursiva;
};

inline const Control kControles[] = {
    {"Command3", "QPushButton", {336, 168, 193, 33}, "OBJETOS ", "MS Sans Serif", 13.5, true, false},
    {"Command1", "QPushButton", {336, 216, 193, 33}, "DESCRIPCIÓN", "MS Sans Serif", 13.5, true, false},
    {"Command2", "QPushButton", {336, 264, 193, 33}, "SALIDAS ", "MS Sans Serif", 13.5, true, false},
    {"Command4", "QPushButton", {336, 464, 193, 33}, "Fin del juego", "Arial", 9.75, false, true},
    {"List1", "QListWidget", {8, 8, 537, 102}, nullptr, "Arial", 8.25, false, false},
    {"Guardar", "QPushButton", {336, 368, 193, 33}, "Guardar Partida", "Arial", 9.75, false, true},
    {"Cargar", "QPushButton", {336, 320, 193, 33}, "Cargar Partida", "Arial", 9.75, false, true},
    {"Acercade", "QPushButton", {336, 416, 193, 33}, "Ayuda", "Arial", 9.75, false, true},
    {"Text1", "QLineEdit", {320, 120, 225, 27}, "", "Arial", 9.75, true, false},
};

struct Linea {
    const char* nombre;
    QRect rect;  // el grueso de la línea, en píxeles
};

// Los dos marcos de los botones (2 px) y sus separadores (1 px).
inline const Linea kLineas[] = {
    {"Line1", {320, 160, 226, 2}},  {"Line2", {544, 160, 2, 146}},  {"Line3", {320, 304, 226, 2}},
    {"Line4", {320, 160, 2, 146}},  {"Line9", {320, 208, 225, 1}},  {"Line10", {320, 256, 225, 1}},
    {"Line5", {320, 312, 226, 2}},  {"Line6", {544, 312, 2, 194}},  {"Line7", {320, 504, 226, 2}},
    {"Line8", {320, 312, 2, 194}},  {"Line11", {320, 360, 225, 1}}, {"Line12", {320, 408, 225, 1}},
    {"Line13", {320, 456, 225, 1}},
};

struct Dibujo {
    const char* nombre;
    const char* fichero;
    const char* fichero2x;
    bool alEmpezar;
};

inline const Dibujo kDibujos[] = {
    {"Image1", ":/imagenes/retrato.png", ":/imagenes/retrato@2x.png", false},
    {"Image2", ":/imagenes/titulo.bmp", ":/imagenes/titulo@2x.bmp", true},
    {"Image3", ":/imagenes/ayuda.png", ":/imagenes/ayuda@2x.png", false},
};

}  // namespace zarpon::pruebas
