// How the page's address becomes the program's command line (web/page_arguments.js): the
// program's options pass on, file options carry their text, anything else a site adds to a
// shared link is left alone, and a config naming another server is refused.
//   node --test tests/web   (INKWALL_BINARY=program: also checks the page knows each of its options)
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const { runPageScript } = require('./page_script.cjs');

const kOrigin = 'http://127.0.0.1:8080';
const kDefaults = ['--data-dir', '/data', '--content', '/content', '--renderer', 'accelerated'];

// The command line and the files the page makes of an address, and what it printed.
function pageArguments(search, options = {}) {
  const files = [];
  const FS = { mkdir: () => {}, writeFile: (path, text) => files.push([path, text]) };
  const page = runPageScript('page_arguments.js', { address: `${kOrigin}/index.html${search}`, files: FS, ...options });
  page.Module.preRun.forEach((run) => run());
  // Arrays of the page's own context, as this one's.
  return { args: Array.from(page.Module.arguments), printed: page.printed, files };
}

test('each parameter that names an option is that option, and the page adds its defaults', () => {
  const cases = [
    ['', kDefaults],
    ['?level=0&hint&trace=-', ['--level', '0', '--hint', '--trace', '-', ...kDefaults]],
    ['?seconds=4&frame-stats&seed=7', ['--seconds', '4', '--frame-stats', '--seed', '7', ...kDefaults]],
    ['?stroke=1,2%203,4', ['--stroke', '1,2 3,4', ...kDefaults]],
    // The address's own choice stands in place of a default.
    ['?renderer=software&data-dir=/elsewhere', ['--renderer', 'software', '--data-dir', '/elsewhere', '--content', '/content']],
  ];
  for (const [search, want] of cases) assert.deepStrictEqual(pageArguments(search).args, want, search);
  assert.deepStrictEqual(pageArguments('', { webgl: false }).args.slice(-2), ['--renderer', 'software']);
});

test('a file option carries the file\'s text, written to the page\'s file system before the start', () => {
  const script = '0.50 down -2 1\n0.80 up\n';
  const { args, files } = pageArguments(`?level=0&input=${encodeURIComponent(script)}&level-file=%7B%7D`);
  assert.deepStrictEqual(args.slice(0, 6), ['--level', '0', '--input', '/page/input', '--level-file', '/page/level-file']);
  assert.deepStrictEqual(files, [['/page/input', script], ['/page/level-file', '{}']]);
});

// Parameters that sites, mail and messaging apps add to a link that is passed on.
const kSharedLinkParameters = [
  ['Facebook', 'fbclid=IwAR2x-9aB_cD'],
  ['Google Ads', 'gclid=Cj0KCQjw'],
  ['Google Analytics campaign', 'utm_source=newsletter&utm_medium=email&utm_campaign=launch&utm_term=puzzle&utm_content=top'],
  ['Google Analytics cross-domain', '_ga=2.1234.5678&_gl=1*abc*'],
  ['Microsoft Ads', 'msclkid=0f1e2d'],
  ['Instagram', 'igshid=MzRlODBiNWFlZA=='],
  ['TikTok', 'ttclid=E.C.P.abc'],
  ['X (Twitter)', 'twclid=2-abc&s=20&t=xyz'],
  ['Mailchimp', 'mc_cid=abc123&mc_eid=def456'],
  ['YouTube and Spotify shares', 'si=AbCdEf'],
  ['LinkedIn', 'li_fat_id=1234-abcd'],
  ['Yandex', 'yclid=5678'],
  ['a referrer tag', 'ref=producthunt'],
  ['an odd one: no value, odd characters', 'x%20y&=&%F0%9F%90%9D=bee'],
];

test('parameters a site adds to a shared link are left alone, and the game opens as it would without them', () => {
  for (const [who, parameters] of kSharedLinkParameters) {
    const alone = pageArguments(`?${parameters}`);
    assert.deepStrictEqual(alone.args, kDefaults, who);
    assert.ok(alone.printed.some(([level, text]) => level === 'info' && text.includes('no option of the game')), who);
    assert.ok(!alone.printed.some(([level]) => level === 'error'), who);
    const mixed = pageArguments(`?${parameters}&level=3`);
    assert.deepStrictEqual(mixed.args, ['--level', '3', ...kDefaults], who);
  }
  // An option's name is matched as written.
  assert.deepStrictEqual(pageArguments('?Level=3&--level=3').args, kDefaults);
});

test('a config naming services on another server is refused; one on the page\'s own server passes', () => {
  const foreign = { analytics: { collectorUrl: 'http://collector.invalid/collect' } };
  const refused = pageArguments(`?config=${encodeURIComponent(JSON.stringify(foreign))}`);
  assert.deepStrictEqual(refused.args, kDefaults);
  assert.ok(refused.printed.some(([level, text]) => level === 'error' && text.includes('collector.invalid')));
  for (const settings of [{ remoteSettings: { url: 'https://127.0.0.1:8080.evil.example/settings' } },
    { remoteSettings: { url: `${kOrigin}.evil.example/` } }]) {
    assert.deepStrictEqual(pageArguments(`?config=${encodeURIComponent(JSON.stringify(settings))}`).args, kDefaults,
      JSON.stringify(settings));
  }
  const ours = { analytics: { collectorUrl: `${kOrigin}/collect` }, remoteSettings: { url: '' } };
  const passed = pageArguments(`?config=${encodeURIComponent(JSON.stringify(ours))}`);
  assert.deepStrictEqual(passed.args.slice(0, 2), ['--config', '/page/config']);
  assert.deepStrictEqual(passed.files, [['/page/config', JSON.stringify(ours)]]);
  // Text that is no JSON goes to the program, which names what is wrong with it.
  assert.deepStrictEqual(pageArguments('?config=%7Bnot%20json').files, [['/page/config', '{not json']]);
});

test('every option of the program can be given in the address', { skip: !process.env.INKWALL_BINARY }, () => {
  const help = execFileSync(process.env.INKWALL_BINARY, ['--help'], { encoding: 'utf8' });
  const options = [...help.matchAll(/^ {2}(?:-\w, )?--([a-z][a-z-]*)/gm)].map((match) => match[1]);
  assert.ok(options.includes('level') && options.includes('trace'), `no options read from:\n${help}`);
  for (const name of options) {
    const { args } = pageArguments(`?${name}=1`);
    assert.strictEqual(args.indexOf(`--${name}`) === 0, true, `--${name} is not passed on: ${args.join(' ')}`);
  }
});
