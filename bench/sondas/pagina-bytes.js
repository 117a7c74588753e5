// Para bench/medir-web.py (con execute_async_script, tras pagina-arranque.js):
// lo que la página ha bajado hasta que atiende el juego mismo, según Resource
// Timing: el total y cada fichero, con lo que pesó por la red.
var listo = arguments[0];
window.__motor.then(function (t) {
  var entradas = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
    .filter(function (e) { return e.responseEnd <= t; });
  listo({
    total: entradas.reduce(function (suma, e) { return suma + e.transferSize; }, 0),
    ficheros: entradas.map(function (e) {
      return [new URL(e.name).pathname, e.transferSize, e.encodedBodySize, e.initiatorType];
    })
  });
});
