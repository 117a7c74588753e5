// Acorta un guion del sitio ya compactado: da nombres de una o dos letras a
// todo lo que es local (el Emscripten de Debian no trae el compilador de
// Closure, pero sí el analizador de Terser y el de Acorn, que bastan para
// eso). Lo que se ve desde fuera no cambia: los nombres globales, las
// propiedades y lo que se pide a la página siguen como estaban.
//
// zarpon.js (--modulo) va antes dentro de una función, con el Module de
// arranque.js como parámetro: así sus nombres también son locales y se
// acortan, y ninguno cuelga de window, salvo abort, que se puede seguir
// llamando desde fuera como antes: es como se para el juego a propósito,
// igual que lo pararía un error dentro de él.
//
// Uso: node acortar.js [--modulo] fichero.js
'use strict';
const fs = require('fs');
const acorn = require('acorn');
const terser = require('/usr/share/emscripten/third_party/terser/terser.js');

const modulo = process.argv[2] === '--modulo';
const fichero = process.argv[modulo ? 3 : 2];
let texto = fs.readFileSync(fichero, 'utf8');
if (modulo) texto = '(function(Module){' + texto + '\nwindow.abort = abort;\n})(window.Module);\n';
const arbol = terser.AST_Node.from_mozilla_ast(acorn.parse(texto, {ecmaVersion: 2020}));
arbol.figure_out_scope({});
arbol.compute_char_frequency({});
arbol.mangle_names({toplevel: false});
fs.writeFileSync(fichero, arbol.print_to_string({beautify: false}) + '\n');
