// The program's command line from the page's address: each parameter is the option of the
// same name (?level=0&hint&trace=- is --level 0 --hint --trace -). The options that name a
// file (input, config, level-file) take the file's text instead, which is written to the
// page's file system before the program starts: ?input=0.5%20down%20-2%201%0A... plays
// that script. The page keeps the player's data in /data and draws with the browser's
// graphics unless the address says otherwise.
(function () {
  var fileOptions = ['input', 'config', 'level-file'];
  var defaults = {'data-dir': '/data', 'content': '/content', 'renderer': 'accelerated'};
  var args = [];
  var files = [];
  var given = {};
  new URLSearchParams(window.location.search).forEach(function (value, name) {
    given[name] = true;
    if (fileOptions.indexOf(name) >= 0) {
      var path = '/page/' + name;
      files.push({path: path, text: value});
      args.push('--' + name, path);
    } else if (value === '') {
      args.push('--' + name);
    } else {
      args.push('--' + name, value);
    }
  });
  Object.keys(defaults).forEach(function (name) {
    if (!given[name]) args.push('--' + name, defaults[name]);
  });
  Module['arguments'] = args;
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    if (files.length === 0) return;
    FS.mkdir('/page');
    files.forEach(function (file) { FS.writeFile(file.path, file.text); });
  });
})();
