// The program's command line from the page's address: each parameter that names an option
// of the program is that option (?level=0&hint&trace=- is --level 0 --hint --trace -). The
// options that name a file (input, config, level-file) take the file's text instead, which
// is written to the page's file system before the program starts: ?input=0.5%20down%20-2%201%0A...
// plays that script. The page keeps the player's data in /data and draws with the browser's
// graphics (WebGL), or with the program's own drawing where the browser has none, unless
// the address says otherwise.
//
// Any other parameter is left alone: sites add their own to a link that is passed on
// (?fbclid=..., ?utm_source=...), and the game must open all the same.
//
// An address is easy to pass on, so settings from it may send the player's events and ask
// for remote settings only on the page's own server: a `config` naming another one is
// refused, and the game starts with the settings it ships.
(function () {
  // The program's options (its --help, less the subcommands, which the page does not carry).
  var programOptions = ['headless', 'frame-rate', 'seconds', 'seed', 'data-dir', 'trace', 'input', 'renderer',
                        'frame-stats', 'content', 'level', 'attempt', 'level-file', 'stroke', 'hint', 'config',
                        'screenshot', 'at', 'version', 'help'];
  var fileOptions = ['input', 'config', 'level-file'];
  var webgl = !!document.createElement('canvas').getContext('webgl');
  var defaults = {'data-dir': '/data', 'content': '/content', 'renderer': webgl ? 'accelerated' : 'software'};
  var args = [];
  var files = [];
  var given = {};
  var ignored = [];

  // The service addresses of a services settings text that lead off the page's own server.
  function foreignAddresses(text) {
    var settings;
    try {
      settings = JSON.parse(text);
    } catch (e) {
      return [];  // the program names what is wrong with it
    }
    var section = function (name) { return settings && typeof settings[name] === 'object' && settings[name] || {}; };
    var ours = window.location.origin + '/';
    return [section('analytics').collectorUrl, section('remoteSettings').url].filter(function (url) {
      return typeof url === 'string' && url !== '' && url.indexOf(ours) !== 0;
    });
  }

  new URLSearchParams(window.location.search).forEach(function (value, name) {
    if (programOptions.indexOf(name) < 0) {
      ignored.push(name);
      return;
    }
    if (name === 'config' && foreignAddresses(value).length > 0) {
      console.error('inkwall: the address\'s config is refused: it names services off this page\'s server (' +
                    foreignAddresses(value).join(', ') + ')');
      return;
    }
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
  if (ignored.length > 0)
    console.info('inkwall: the address\'s ' + ignored.join(', ') + ' ' + (ignored.length > 1 ? 'are' : 'is') +
                 ' no option of the game, and left alone');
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
