<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>Пополнение не завершено. Проверьте, что оплата прошла до конца (или обратитесь в поддержку).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Ожидание результата пополнения…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Баланс пополнен!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>Пополнение не завершено. Проверьте, что оплата прошла до конца (или обратитесь в поддержку).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Выберите сумму</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Сейчас нет доступных сумм пополнения.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Способ оплаты</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Сначала выберите сумму.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Сейчас нет доступных способов оплаты.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Коллекция</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Убрать выбранное из корзины</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Готово к установке</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Другие игры на этом устройстве</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Установить выбранное</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Удалить выбранное</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Удалить файлы других игр</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Магазин недоступен. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>У вас пока нет игр.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Ваша корзина пуста.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Удалено из корзины.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>Покупка не завершена.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Занято: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>Выбрано: %1</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Полная версия доступна</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>Главная страница магазина загружается.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Условия</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Магазин недоступен. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>По этому запросу новостей не найдено.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Поиск по новостям магазина.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Ваш вклад</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Останется</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Оплатить</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Читатель</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Скопировать ID пользователя</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Никнейм</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>История пополнений</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID скопирован в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Сброс пароля</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Введите адрес электронной почты своей учётной записи. Мы пришлём ссылку, по которой можно задать новый пароль.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Магазин недоступен. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Не удалось открыть эту страницу ни в одном браузере.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Искать «%1»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>В корзине</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Убрать из корзины</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Играть в демо</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Магазин недоступен. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>По этому запросу игр не найдено.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Введите несколько слов и нажмите Enter.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Полная версия</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Учётная запись с этим адресом электронной почты уже существует.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Повторите пароль</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Места достаточно</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Место закончилось</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Играть в демо</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Демо</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Убрать из списка желаемого</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>В список желаемого</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Убрать из корзины</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Купить за %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Изменить отзыв</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Оставить отзыв</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Нравится</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Не нравится</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Не удаётся открыть файл игры. Скачайте его заново.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Ваш баланс</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>После покупки</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Ваш отзыв</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Нравится</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Не нравится</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Скриншот</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Рейтинг: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Языки: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Отзывы</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Отзывов пока нет.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 и ещё языков: %2</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Поставьте оценку: нравится или не нравится.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Отзыв отправлен.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Покупка невозможна: игра уже в коллекции.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Добавлено в корзину.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Удалено из корзины.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Покупка совершена.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Добавлено в список желаемого.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Удалено из списка желаемого.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Запуск: %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Неизвестный автор</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Неизвестный издатель</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Пополнить на %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Выберите сумму</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Сейчас нет доступных сумм пополнения.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>кредитов за</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Способ оплаты</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Сначала выберите сумму.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Сейчас нет доступных способов оплаты.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Не ждать</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Ваше фото</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Игр пока нет. Здесь появятся игры, которые вы купите.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Удалить скачанную игру с этого устройства?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Игр пока нет</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Мои игры</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Условия</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Скопировать мой ID</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Пополнить баланс</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>История пополнений</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID скопирован в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Сброс пароля</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Отправить письмо для сброса</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Повторите пароль</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Память</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Куплено</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Демо</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Играть в демо</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Поддержать ещё раз</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Поддержать</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Дата выхода</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>На балансе меньше, чем стоит игра (%1). Сначала пополните баланс.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Введите сумму числом.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>Сумма меньше цены (%1).</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>Сумма превышает ваш баланс.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Введите целую сумму, без дробной части.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>Заказ не принят.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Соавтор</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Вы уже поддержали или купили это произведение и можете играть в полную версию. Чтобы поддержать автора ещё раз, нажмите кнопку повторного пожертвования.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Поддержите или купите это произведение, чтобы играть в полную версию.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Играть в полную версию</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Скачать полную версию</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Играть в демо</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Скачать демо</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Нет доступных языков!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Описание отсутствует</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
</context>
</TS>
