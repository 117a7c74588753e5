// Para bench/medir-web.py: Intro en Text1, y cuándo cambia la lista y cuándo
// llega el fotograma siguiente (window.__turnos, en ms desde la tecla).
window.__turnos = [];
var inicio = null;
document.getElementById('Text1').addEventListener('keydown', function (e) {
  if (e.key === 'Enter') inicio = performance.now();
}, true);
new MutationObserver(function () {
  if (inicio === null) return;
  var t0 = inicio, t1 = performance.now();
  inicio = null;
  requestAnimationFrame(function () {
    setTimeout(function () { window.__turnos.push([t1 - t0, performance.now() - t0]); }, 0);
  });
}).observe(document.getElementById('List1'), {childList: true});
