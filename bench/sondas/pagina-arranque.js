// Para bench/medir-web.py: se instala en cada página antes que nada y apunta
// cuándo está la pantalla pintada (la lista con algo, Form1 usable y la letra
// cargada) y el fotograma siguiente (window.__listo), y cuándo atiende el
// juego mismo, con Form1 ya no ocupado (window.__motor). En la página estática
// (el suelo) Form1 nunca está ocupado: __motor llega con __listo.
window.__listo = new Promise(function (listo) {
  function mira() {
    var l = document.getElementById('List1'), f = document.getElementById('Form1');
    if (!l || !f || !l.children.length || f.inert) return false;
    document.fonts.ready.then(function () {
      requestAnimationFrame(function () { setTimeout(function () { listo(performance.now()); }, 0); });
    });
    return true;
  }
  var vigia = new MutationObserver(function () { if (mira()) vigia.disconnect(); });
  vigia.observe(document, {subtree: true, childList: true, attributes: true});
});
window.__motor = new Promise(function (listo) {
  function mira() {
    var f = document.getElementById('Form1');
    if (!f || f.inert || f.getAttribute('aria-busy') !== null) return false;
    listo(performance.now());
    return true;
  }
  var vigia = new MutationObserver(function () { if (mira()) vigia.disconnect(); });
  vigia.observe(document, {subtree: true, childList: true, attributes: true});
});
