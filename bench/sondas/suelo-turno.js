// El suelo del turno, para bench/medir-web.py: en la página estática, la
// misma lista rehecha sin motor con las líneas que dio el juego
// (arguments[0], una lista de líneas por orden).
var respuestas = arguments[0], n = 0;
document.getElementById('Text1').addEventListener('keydown', function (e) {
  if (e.key !== 'Enter') return;
  var l = document.getElementById('List1');
  l.replaceChildren();
  for (var linea of respuestas[n++ % respuestas.length]) {
    var li = document.createElement('li'); li.textContent = linea; l.appendChild(li);
  }
  this.value = '';
  e.preventDefault();
});
