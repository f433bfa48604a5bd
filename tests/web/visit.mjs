// A player's visit to the site, in Chromium.
import assert from 'node:assert/strict';
import {execSync} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {extname, join} from 'node:path';
import {setTimeout as pause} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

export const buildFolder = fileURLToPath(new URL('../../build', import.meta.url));

export const phone = {viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true};
export const desktop = {viewport: {width: 1280, height: 720}};

export function launchChromium() {
    const {chromium} = createRequire(join(buildFolder, 'playwright/'))('playwright-core');
    return chromium.launch({
        executablePath: execSync('command -v chromium', {encoding: 'utf8'}).trim(),
        args: ['--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required'],
        ignoreDefaultArgs: ['--disable-popup-blocking'],
        timeout: 0,
    });
}

/** Serves the build folder, so a site is never at the top of its host. */
export async function serveBuildFolder() {
    const types =
        {'.html': 'text/html', '.js': 'text/javascript', '.svg': 'image/svg+xml', '.wasm': 'application/wasm'};
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
        const bytes = await readFile(join(buildFolder, path)).catch(() => null);
        const type = types[extname(path)] ?? 'application/octet-stream';
        response.writeHead(bytes ? 200 : 404, {'Content-Type': type});
        response.end(bytes);
    });
    await new Promise(listening => server.listen(0, '127.0.0.1', listening));
    server.unref();
    return `http://127.0.0.1:${server.address().port}`;
}

/**
 * Runs in the page, before the site. The game gets a frame, a tenth of a second long, only when the test
 * gives it one, so it does the same however busy the machine is.
 */
function takeOverFrames() {
    const browsersFrame = requestAnimationFrame.bind(window);
    const waiting = [];
    let now = 0;
    window.requestAnimationFrame = callback => waiting.push(callback);
    window.giveFrames = async count => {
        await new Promise(browsersFrame);
        for (; count > 0; --count) {
            now += 100;
            for (const callback of waiting.splice(0)) callback(now);
        }
    };
}

export class Visit {
    /** What the console showed: the game's own lines, and the errors of anyone. */
    printed = [];
    errors = [];

    /** The names of the files fetched. */
    fetched = [];

    page;
    session;
    #touch;

    static async open(context, device, {ownFrames = false} = {}) {
        const visit = new Visit;
        const page = visit.page = await context.newPage();
        visit.session = await context.newCDPSession(page);
        visit.#touch = device.hasTouch;
        page.on('request', request => visit.fetched.push(new URL(request.url()).pathname));
        page.on('pageerror', error => visit.errors.push(error.message));
        page.on('console', message => {
            const text = message.text();
            if (message.type() === 'error' || /INVALID_[A-Z]+/.test(text)) visit.errors.push(text);
            else if (message.type() === 'log') visit.printed.push(text);
        });
        if (!ownFrames) await page.addInitScript(takeOverFrames);
        return visit;
    }

    /** Unlike Playwright's own, this does not count as a gesture of the player's. */
    async evaluate(expression) {
        const request = {expression, awaitPromise: true, returnByValue: true};
        const {result, exceptionDetails} = await this.session.send('Runtime.evaluate', request);
        if (exceptionDetails) throw new Error(result.description);
        return result.value;
    }

    /** For what happens outside the game's frames. The test's own time limit ends a wait in vain. */
    async waitFor(expression) {
        while (!await this.evaluate(expression)) await pause(20);
    }

    /** Waits for the game to start, or for the page to say why it does not, and gives what it says. */
    async loaded() {
        const message = 'document.querySelector("#message")?.innerText';
        await this.waitFor(`!!(document.querySelector("#cover.lifted") || ${message})`);
        await this.frames(1);
        return this.evaluate(message);
    }

    async go(address) {
        await this.page.goto(address);
        assert.equal(await this.loaded(), '');
    }

    reload() {
        return this.go(this.page.url());
    }

    frames(count) {
        return this.evaluate(`(window.giveFrames ?? (() => new Promise(requestAnimationFrame)))(${count})`);
    }

    async record() {
        return JSON.parse(await this.evaluate('localStorage.quorvel'));
    }

    /** Does something, and again if the game was not ready for it, until the stored record shows it. */
    async insist(action, done) {
        for (let attempt = 0; attempt < 10; ++attempt) {
            await action();
            for (let wait = 0; wait < 8; ++wait) {
                await this.frames(3);
                if (done(await this.record())) return;
            }
        }
        assert.fail(`it never came to ${done}`);
    }

    /** The window's top right corner in the game's units, and the page's pixels to one of them. */
    shape() {
        const {width, height} = this.page.viewportSize();
        const scale = Math.min(width / 400, height / (400 * 16 / 9));
        return {right: width / 2 / scale, top: height / 2 / scale, scale};
    }

    /** Tells the browser what the fingers, or else the mouse, did. Points are in the game's units. */
    async point(kind, ...points) {
        const {right, top, scale} = this.shape();
        const touchPoints = points.map(([x, y], id) => ({x: (x + right) * scale, y: (top - y) * scale, id}));
        if (this.#touch) {
            const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd', lost: 'touchCancel'}[kind];
            await this.session.send('Input.dispatchTouchEvent', {type, touchPoints});
        } else {
            for (const {x, y} of touchPoints) await this.page.mouse.move(x, y);
            if (kind !== 'move') await this.page.mouse[kind]();
        }
        await this.frames(1);
    }

    async tap(point) {
        await this.point('down', point);
        await this.point('up');
    }

    /** The two ends of the drag that makes the next move of the stored solution. */
    async nextDrag() {
        const {num_rows, num_cols, solution, undo_stack} = (await this.record()).in_progress_game;
        const {row1, col1, row2, col2} = solution[undo_stack.length];
        const tile = Math.min(64, 340 / num_cols, 480 / num_rows);
        const [x, y] = [(col1 - (num_cols + 1) / 2) * tile, ((num_rows + 1) / 2 - row1) * tile];
        return [[x, y], [x + (col2 - col1) * 72, y - (row2 - row1) * 72]];
    }

    async drag([from, to]) {
        await this.point('down', from);
        await this.point('move', to);
        await this.point('up');
    }

    async makeMove() {
        const cells = record => String(record.in_progress_game?.cells);
        const [before, drag] = [cells(await this.record()), await this.nextDrag()];
        await this.insist(() => this.drag(drag), record => cells(record) !== before);
    }

    /** The page as the player sees it. It is also kept, when QUORVEL_SHOTS names a folder. */
    snapshot(name) {
        const folder = process.env.QUORVEL_SHOTS;
        const path = name && folder ? join(folder, `web_${name}.png`) : undefined;
        return this.page.screenshot({path, animations: 'disabled'});
    }

    /** The red, green and blue of one pixel of a snapshot. */
    pixel(snapshot, x, y) {
        return this.page.evaluate(async ([png, x, y]) => {
            const image = await createImageBitmap(new Blob([Uint8Array.from(png)]));
            const context = new OffscreenCanvas(1, 1).getContext('2d');
            context.drawImage(image, -x, -y);
            return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
        }, [[...snapshot], x, y]);
    }
}
