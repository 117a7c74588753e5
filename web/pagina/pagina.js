// Lo único que hace la página por su cuenta: apuntarse para poder jugar sin
// red. Todo lo demás lo hace el juego (zarpon.js y zarpon.wasm).
'use strict';
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  });
}
