// El juego en un móvil: lo que la hoja de estilo no puede hacer sola para
// que el teclado de la pantalla no tape la caja de la orden ni lo último que
// se estaba leyendo. En el escritorio no cambia nada.
'use strict';
(function () {
  var raiz = document.documentElement;
  var form1 = document.getElementById('Form1');
  var lista = document.getElementById('List1');
  var caja = document.getElementById('Text1');
  var ayuda = document.getElementById('Image3');
  var movil = window.matchMedia('(max-width: 599.98px), (max-height: 519.98px)');
  var suave = window.matchMedia('(prefers-reduced-motion: no-preference)');

  // 1. Los navegadores que no encogen la página al abrir el teclado (lo
  // ponen encima): la altura que queda a la vista pasa a la hoja de estilo
  // como --alto-visible, y la página vuelve arriba, donde están la lista y la
  // caja. Con la página ampliada con los dedos no se toca nada.
  var vista = window.visualViewport;
  function ajustarAlTeclado() {
    var tapado = window.innerHeight - vista.height;
    if (movil.matches && vista.scale < 1.01 && tapado > 80) {
      raiz.style.setProperty('--alto-visible', vista.height + 'px');
      if (document.activeElement === caja) window.scrollTo(0, 0);
    } else {
      raiz.style.removeProperty('--alto-visible');
    }
  }
  if (vista) vista.addEventListener('resize', ajustarAlTeclado);

  // 2. Cuando la lista cambia de alto (se abre o se cierra el teclado, se
  // gira el móvil), lo que se veía abajo sigue abajo: las últimas líneas
  // leídas no se esconden bajo el teclado. El primer alto lo da el propio
  // observador, con la página ya maquetada: preguntarlo aquí obligaría a
  // maquetarla antes de pintarla por primera vez.
  if (window.ResizeObserver) {
    var alto = null;
    new ResizeObserver(function () {
      var nuevo = lista.clientHeight;
      if (alto !== null && nuevo !== alto && lista.scrollHeight > nuevo) lista.scrollTop += alto - nuevo;
      alto = nuevo;
    }).observe(lista);
  }

  // 3. Con el teclado abierto, tocar un botón no lo cierra: el foco se queda
  // en la caja. Ayuda sí lo cierra, que lleva al dibujo; el ratón, como
  // siempre.
  var dedo = false;
  form1.addEventListener('pointerdown', function (evento) {
    dedo = evento.pointerType !== 'mouse';
  }, true);
  form1.addEventListener('mousedown', function (evento) {
    var boton = evento.target.closest('button');
    if (dedo && boton && boton.id !== 'Acercade' && document.activeElement === caja) evento.preventDefault();
  });

  // 4. Las líneas de la lista vienen partidas al ancho de la ventana: la que
  // empieza en minúscula detrás de otra con texto sigue su frase, y en un
  // móvil se pinta a continuación (la hoja de estilo). El texto no cambia.
  var minuscula = /^\s*[a-zçñáàéèíìïóòúùü]/;
  function marcar(li) {
    var antes = li.previousElementSibling;
    li.classList.toggle('sigue', !!antes && antes.textContent.trim() !== '' && minuscula.test(li.textContent));
  }
  new MutationObserver(function (cambios) {
    cambios.forEach(function (cambio) { cambio.addedNodes.forEach(marcar); });
  }).observe(lista, {childList: true});
  Array.prototype.forEach.call(lista.children, marcar);

  // 5. La ayuda está debajo de los botones: al pedirla, se baja hasta ella.
  new MutationObserver(function () {
    if (!ayuda.hidden && movil.matches) {
      ayuda.scrollIntoView({block: 'nearest', behavior: suave.matches ? 'smooth' : 'auto'});
    }
  }).observe(ayuda, {attributes: true, attributeFilter: ['hidden']});
})();
